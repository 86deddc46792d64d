' Every move of the DRAW language, with and without counts, blind and
' no-move prefixes, absolute and relative M, separators and blanks.
SCREEN 1
DRAW "BM20,20 C1 R30 D20 L30 U20"
DRAW "BM70,20 C2 E10 F10 G10 H10"
DRAW "BM120,30 C3 R D L U E F G H"
DRAW "BM150,20 C1 NR20 ND20 NL10 NU10 NE15 NF15 NG15 NH15"
DRAW "BM200,20; C2; M240,40; M+10,-15; BM-20,+30; M  +  5 , + 7"
DRAW "c3 bm 250,100 r 1 2 d1 2 ; l12;u12"
DRAW "BM10,100 C1 R10 BR5 R10 BD5 L10 BL5 L10"
DRAW "BM30,150 C2 M100,120 M60,190 M30,150"
