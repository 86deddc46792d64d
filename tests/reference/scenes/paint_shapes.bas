' PAINT into straight-edged shapes: a comb, a maze with a hole in a
' wall, an enclosed island, and a region holding the fill colour already.
SCREEN 1
LINE (10,10)-(150,90),1,B
DRAW "BM20,10 C1 D60 BM40,90 U60 BM60,10 D60 BM80,90 U60 BM100,10 D60 BM120,90 U60"
PAINT (15,15),2,1
LINE (170,10)-(310,90),3,B
LINE (190,30)-(290,70),3,B
LINE (220,30)-(230,30),0
LINE (200,40)-(280,60),2,BF
PAINT (175,15),1,3
LINE (10,110)-(150,190),2,B
LINE (20,120)-(140,180),1
LINE (20,180)-(140,120),1
PAINT (80,115),3,2
LINE (170,110)-(310,190),1,B
LINE (180,150)-(300,150),2
PAINT (240,130),2,1
