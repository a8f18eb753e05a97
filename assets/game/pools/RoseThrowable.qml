ThrownItem {
    picture: "emoji:🌹"
    splash: picture
    splashSize: 140
    slide: -20
    dropPicture: "game/seats/heart"
    dropColors: ["#ff5c8a", "#ffb3c7"]
    dropFall: -70
    hitClip: "Ani_RoseHit"
    hitSound: "RoseThrown"
}
