' Chapter three: the places of London (tunes 1-13).
' the briefing plays in the background
PLAY "mb"
' tune 1: briefing, completion; places 3, 6, 10, 16, 17, 22, 25, 26, 27
PLAY "o2l12agagl6f#dp6l12f#gagf#gabo3co2bl3al6a#ag#gl12fedel3f"
' tune 2: briefing, completion; places 3, 6, 10, 16, 17, 22, 25, 26, 27
PLAY "l12fedel6fdl4a"
' tune 3: briefing; place 25 (tip)
PLAY "l12fedfedc#el4d"
' tune 4: place 31
PLAY "l4o2f#gal6a#a#a#a#a#l12o3cdl6co2a#aal12agfgl4a.l12al6gggg" : PLAY "gl12aa#l6agl4f#"
' tune 5: place 31
PLAY "p12l3o2f#gal6a#a#a#a#a#l12o3cdl6co2a#aaaaa." : PLAY "l12gfd#gfd#dfd#"
' tune 6: place 18
PLAY "mst255o2l6aacef.fgggga.mn"
' tune 7: place 36
PLAY "t180l6o3ccdco2afc.o3ccdco2a#gd.o2e.ao3ce.l9o2cca#l6agfmn"
' tune 8: places 11, 13, 15, 19, 20, 29
PLAY "o3l6t120gt240ga-a-p4t180l8gt180a-gfe-l2dp16l5a+g+l17gfg+fa+" : PLAY "l16g+gfe-"
' tune 9: places 24, 32
PLAY "mlt180o2l6g.f#g.f#g.l3a#l8a.gfdp3l3a#l8a.gfdp3mna.agfg."
' tune 10: place 14
PLAY "t180l8o2cdco1a#aa#o2c.o1gaa#.aa#o2c.cdco1a#aa#o2c.o1g.o2c.o1af"
' tune 11: place 12
PLAY "t210o3fdfdo2b-o3l8cdl4d#cfdo2b-"
' tune 12: place 35
PLAY "mst120o2l16ggl8aal16ggl8aabo3c#o2abo3c#o2ao3eep8ee" : PLAY "p8l16edl8c#o2al16o3edl8c#o2amn"
' tune 13: place 18
PLAY "t120o2l4ggal3f#l8gl4abbo3co2l3bl8al4gagf#g"
PLAY "mf"
