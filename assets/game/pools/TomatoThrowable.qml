ThrownItem {
    picture: "emoji:🍅"
    splash: "game/seats/tomato-splash"
    dropColors: ["#e8392b", "#ff7a52"]
    hitClip: "Ani_TomatoHit"
    hitSound: "TomatoThrown"
}
