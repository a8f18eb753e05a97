import Kit

Welcome {
    id: welcome

    Button {
        objectName: "HowToEarn"
        width: welcome.linkWidth
        size: 46
        kind: "plain"
        picture: "ui/pictures/diamond"
        textKey: "RULES_EARN_MONEY"
    }
}
