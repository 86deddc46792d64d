' The half turn keeps counts exactly; the quarter turns on moves whose
' scaled steps come out whole.
SCREEN 1
DRAW "BM80,60 A0 C1 R20 D10 L20 U10 E5 F5"
DRAW "BM200,120 A2 C2 R20 D10 L20 U10 E5 F5 M+10,+4"
DRAW "A0 BM100,150 A1 C3 U10 D5"
DRAW "A0 BM220,170 A3 C1 U10 D5 A0 R10"
