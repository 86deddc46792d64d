' A viewport with fill and border: relative coordinates, and lines, boxes,
' DRAW and PAINT clipped at its edges (every point stays on the screen).
SCREEN 1
LINE (0,0)-(319,199),2,BF
VIEW (31,3)-(286,195),3,0
LINE (0,105)-(255,192),0,BF
DRAW "BM4,4 C0 R246 D100 L246 U100"
LINE (-25,-2)-(280,196),1
LINE (100,50)-(285,60),2,B
PAINT (10,10),1,0
DRAW "BM200,150 C2 R80 D10 L220"
PSET (0,0),2
PSET (-1,-1),1
VIEW (40,170)-(120,190)
LINE (-30,-10)-(150,25),3
DRAW "BM50,10 C1 R40 U15 L60 D12"
VIEW
LINE (0,199)-(50,150),1
