' The cottage seen from above, downstairs, drawn step by step as the
' game draws it: the whole screen, the viewport, the panel, the walls,
' fireplace, kitchen, staircase, the uncle at half scale with his head
' and its fills, the cyan strip outside the walls, the panel frames.
SCREEN 1
LINE (0,0)-(320,200),2,BF
VIEW (31,3)-(286,195),3,0
LINE (0,105)-(255,192),0,BF
PSET (4,4),3
DRAW "c0r246d64l15r15bd30d6r5l5l246l4r4u100d60r246l80u60d60"
DRAW "l100d40u10r2d2l2d8l50u10l16u20br4u4r4d4l4bu10r36d8r26u8l6"
DRAW "bd4l2bl8l2bu4r18l8u14r4d10l4r50u10r4d14u4l4u10l50r54d14r30"
DRAW "d2r2u2br14bu20u4r4d4l4"
DRAW "br8u20l20u20d6bl4d8br4d6r6bd4r8br6u24l60d4l40u4"
PSET (4,20),3
DRAW "c0r10d10l10d5r15u20l15"
PSET (220,8),3
DRAW "c0r4d4l4u4br30d20l12d20r12bl4bu4e2g4e2f2h2"
DRAW "l2r2h2bu12bf2e2g4e2f2h2l2r2h2"
PSET (190,64),3
DRAW "c0u3r7d3r20d2l2u2l18l26u10r10u40l10"
PSET (150,84),3
DRAW "c0l30d16r30u16l6d16l6u16l6d16l6u16l6d16"
PSET (30,8),3
DRAW "c0s2r6d4r2d8r12u2r12h6l6u4r10f10d3g6f6u12"
DRAW "d16f2r8d4l12h4u4l14u12d10g10l10u2l3d4l4u8r7u2r8e8l14h2u12r2"
DRAW "u2l4u2;s4"
CIRCLE (55,17),4,0,,,0.65
PAINT (48,17),1,0
PAINT (45,17),2,0
PAINT (34,23),0,0
CIRCLE (52,17),2,0,4.71,1.57
LINE (56,17)-(57,17),0
LINE (57,15)-(57,19),0
LINE (251,4)-(251,104),0
PAINT (2,2),1,0
LINE (251,4)-(251,103),1
LINE (0,105)-(255,192),3,B
LINE (0,120)-(255,170),3,B
LINE (0,134)-(255,134),3
LINE (128,120)-(128,170),3
