ThrownItem {
    picture: "emoji:🥚"
    splash: "game/seats/egg-splash"
    dropColors: ["#fffaf0", "#ffc527"]
    hitClip: "Ani_EggHit"
    hitSound: "EggThrown"
}
