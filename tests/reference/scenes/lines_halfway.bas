' Lines whose exact course passes halfway between two pixels, in every
' direction and both ways round: the halfway point goes the way of the
' line's upper end (the smaller y on a flat line, the top point's x on a
' steep one).
SCREEN 1
LINE (20,40)-(22,36),1
LINE (26,56)-(24,60),2
LINE (52,40)-(50,36),2
LINE (54,56)-(56,60),3
LINE (84,40)-(86,44),3
LINE (90,64)-(88,60),1
LINE (116,40)-(114,44),1
LINE (118,64)-(120,60),2
LINE (148,40)-(152,42),2
LINE (156,62)-(152,60),3
LINE (180,40)-(184,38),3
LINE (188,58)-(184,60),1
LINE (212,40)-(208,42),1
LINE (212,62)-(216,60),2
LINE (244,40)-(240,38),2
LINE (244,58)-(248,60),3
LINE (276,40)-(279,34),3
LINE (283,54)-(280,60),1
LINE (20,120)-(21,118),1
LINE (25,138)-(24,140),2
LINE (52,120)-(57,110),2
LINE (61,130)-(56,140),3
LINE (84,120)-(86,114),3
LINE (90,134)-(88,140),1
LINE (116,120)-(122,117),1
LINE (126,137)-(120,140),2
LINE (148,120)-(142,123),2
LINE (146,143)-(152,140),3
LINE (180,120)-(181,116),3
LINE (185,136)-(184,140),1
LINE (212,120)-(215,118),1
LINE (219,138)-(216,140),2
LINE (244,120)-(251,115),2
LINE (255,135)-(248,140),3
LINE (276,120)-(281,113),3
LINE (285,133)-(280,140),1
