' Chapter one's tones: frequency in Hz and length in clock ticks.
' a refused move, and a refused Examine
SOUND 100,1
SOUND 100,2
' the nearest place found so far, downstairs and upstairs
SOUND 100,1 : SOUND 1400,1 : SOUND 75,1 : SOUND 130,1
' an item revealed: 100 to 1000 Hz, one tick each
SOUND 100,1 : SOUND 200,1 : SOUND 300,1 : SOUND 400,1 : SOUND 500,1
SOUND 600,1 : SOUND 700,1 : SOUND 800,1 : SOUND 900,1 : SOUND 1000,1
' the note and the extinguisher: 200 to 2000 Hz, one tick each
SOUND 200,1 : SOUND 400,1 : SOUND 600,1 : SOUND 800,1 : SOUND 1000,1
SOUND 1200,1 : SOUND 1400,1 : SOUND 1600,1 : SOUND 1800,1 : SOUND 2000,1
' nothing here
SOUND 2000,5 : SOUND 100,5
SOUND 100,4
' the stuck toilet: ten times 1500 Hz and 500 Hz
SOUND 1500,1 : SOUND 500,1 : SOUND 1500,1 : SOUND 500,1 : SOUND 1500,1 : SOUND 500,1
SOUND 1500,1 : SOUND 500,1 : SOUND 1500,1 : SOUND 500,1 : SOUND 1500,1 : SOUND 500,1
SOUND 1500,1 : SOUND 500,1 : SOUND 1500,1 : SOUND 500,1 : SOUND 1500,1 : SOUND 500,1
SOUND 1500,1 : SOUND 500,1
' the status line's beep
BEEP
