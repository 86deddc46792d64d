' Ellipses half as high as wide (aspect 0.5): every radius from 3 to 100 in steps of 4, about one
' centre, so that the largest run off the top and bottom of the screen.
SCREEN 1
CIRCLE (160,100),3,1,,,0.5
CIRCLE (160,100),7,2,,,0.5
CIRCLE (160,100),11,3,,,0.5
CIRCLE (160,100),15,1,,,0.5
CIRCLE (160,100),19,2,,,0.5
CIRCLE (160,100),23,3,,,0.5
CIRCLE (160,100),27,1,,,0.5
CIRCLE (160,100),31,2,,,0.5
CIRCLE (160,100),35,3,,,0.5
CIRCLE (160,100),39,1,,,0.5
CIRCLE (160,100),43,2,,,0.5
CIRCLE (160,100),47,3,,,0.5
CIRCLE (160,100),51,1,,,0.5
CIRCLE (160,100),55,2,,,0.5
CIRCLE (160,100),59,3,,,0.5
CIRCLE (160,100),63,1,,,0.5
CIRCLE (160,100),67,2,,,0.5
CIRCLE (160,100),71,3,,,0.5
CIRCLE (160,100),75,1,,,0.5
CIRCLE (160,100),79,2,,,0.5
CIRCLE (160,100),83,3,,,0.5
CIRCLE (160,100),87,1,,,0.5
CIRCLE (160,100),91,2,,,0.5
CIRCLE (160,100),95,3,,,0.5
CIRCLE (160,100),99,1,,,0.5
