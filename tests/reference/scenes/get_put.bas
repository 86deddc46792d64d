' Images captured with both corners inclusive and put back with every
' action, over a background using all four colours on even and odd lines.
SCREEN 1
DIM A%(100)
DIM B%(100)
LINE (0,0)-(319,49),1,BF
LINE (0,50)-(319,99),2,BF
LINE (0,100)-(319,149),3,BF
LINE (10,160)-(21,169),1,BF
LINE (12,162)-(19,167),2,BF
PSET (15,164),3
PSET (10,169),0
GET (10,160)-(21,169),A%
PUT (20,20),A%,PSET
PUT (40,20),A%,PRESET
PUT (60,70),A%,AND
PUT (80,70),A%,OR
PUT (100,120),A%,XOR
PUT (120,120),A%
PUT (120,120),A%
PUT (140,10),A%,XOR
GET (0,45)-(30,55),B%
PUT (200,130),B%,PSET
