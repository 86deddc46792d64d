' Ellipses twice as high as wide (aspect 2): every radius from 2 to 100 in steps of 4, about one
' centre, so that the largest run off the top and bottom of the screen.
SCREEN 1
CIRCLE (160,100),2,1,,,2
CIRCLE (160,100),6,2,,,2
CIRCLE (160,100),10,3,,,2
CIRCLE (160,100),14,1,,,2
CIRCLE (160,100),18,2,,,2
CIRCLE (160,100),22,3,,,2
CIRCLE (160,100),26,1,,,2
CIRCLE (160,100),30,2,,,2
CIRCLE (160,100),34,3,,,2
CIRCLE (160,100),38,1,,,2
CIRCLE (160,100),42,2,,,2
CIRCLE (160,100),46,3,,,2
CIRCLE (160,100),50,1,,,2
CIRCLE (160,100),54,2,,,2
CIRCLE (160,100),58,3,,,2
CIRCLE (160,100),62,1,,,2
CIRCLE (160,100),66,2,,,2
CIRCLE (160,100),70,3,,,2
CIRCLE (160,100),74,1,,,2
CIRCLE (160,100),78,2,,,2
CIRCLE (160,100),82,3,,,2
CIRCLE (160,100),86,1,,,2
CIRCLE (160,100),90,2,,,2
CIRCLE (160,100),94,3,,,2
CIRCLE (160,100),98,1,,,2
