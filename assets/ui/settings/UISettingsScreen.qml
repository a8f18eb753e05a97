import QtQuick
import Engine
import Kit

Sheet {
    component Section: FoldOut { headerHeight: 160 }
    component Shortcut: ButtonFace {
        property alias icon: mark.name
        property alias textKey: caption.textKey

        width: (parent.width - 2 * parent.spacing) / 3
        height: 250
        kind: "plain"

        Icon { id: mark; x: (parent.width - width) / 2; y: 34; width: 104; tint: Look.gold }
        Label { id: caption; x: 12; y: 146; width: parent.width - 24; height: 76 }
    }

    titleKey: "SETTINGS"
    panelHeight: 1424
    keepCached: true

    ScrollView {
        objectName: "Scroll"
        anchors { fill: parent; topMargin: 16; rightMargin: -20; bottomMargin: 90 }

        Column {
            width: parent.width - 20
            spacing: 20

            Row {
                width: parent.width
                spacing: 20
                bottomPadding: 8

                Shortcut { objectName: "Statistics"; icon: "statistics"; textKey: "STATISTICS" }
                Shortcut { objectName: "Languages"; icon: "globe"; textKey: "LANGUAGE" }
                Shortcut { objectName: "Store"; icon: "store"; textKey: "STORE" }
            }
            Section {
                objectName: "Preferences"
                icon: "settings"
                titleKey: "PREFERENCES"

                SwitchRow { objectName: "Sounds"; icon: "sound"; textKey: "SOUNDS" }
                SwitchRow { objectName: "BidSuggestions"; icon: "hint"; textKey: "BID_SUGGESTIONS" }
                SwitchRow { objectName: "IndividualBids"; icon: "speech"; textKey: "INDIVIDUAL_BIDS" }
                SwitchRow { objectName: "ShowReactions"; icon: "smile"; textKey: "SHOW_REACTIONS" }
                SwitchRow { objectName: "RightHand"; icon: "profile"; textKey: "RIGHT_HANDED" }
            }
            Section {
                objectName: "GameRules"
                icon: "spade"
                titleKey: "GAME_RULES"

                ChoiceRow {
                    icon: "trophy"
                    textKey: "WINNING_SCORE"

                    Choice { objectName: "Winning250"; width: 170; text: "250" }
                    Choice { objectName: "Winning500"; width: 170; text: "500" }
                }
                SwitchRow { objectName: "MercyRule"; icon: "flag"; textKey: "MERCY_RULE" }
                SwitchRow { objectName: "SandbagPenalty"; icon: "bag"; textKey: "SANDBAG_PENALTY" }
            }
            Section {
                objectName: "VisualStyles"
                icon: "themes"
                titleKey: "VISUAL_STYLES"

                LinkRow { objectName: "Themes"; icon: "sparkle"; textKey: "THEMES" }
                ChoiceRow {
                    icon: "cards"
                    textKey: "CARD_SORTING"

                    Choice { objectName: "CardSortLow"; size: Look.smallType; textKey: "SORT_LOW" }
                    Choice { objectName: "CardSortHigh"; size: Look.smallType; textKey: "SORT_HIGH" }
                }
            }
            Section {
                objectName: "HowTo"
                icon: "help"
                titleKey: "HOW_TO_PLAY"

                LinkRow { objectName: "BasicRules"; icon: "document"; textKey: "BASIC_RULES" }
                LinkRow { objectName: "HowToEarnMoney"; icon: "gift"; textKey: "RULES_EARN_MONEY" }
            }
            Section {
                objectName: "Information"
                icon: "info"
                titleKey: "INFORMATION"

                LinkRow { objectName: "ContactUs"; icon: "mail"; textKey: "CONTACT_US" }
                LinkRow { objectName: "PrivacySettings"; icon: "lock"; textKey: "PRIVACY_SETTINGS" }
                LinkRow { objectName: "PrivacyPolicy"; icon: "shield"; textKey: "PRIVACY_POLICY" }
                LinkRow { objectName: "TermsOfUse"; icon: "document"; textKey: "TERMS_OF_USE" }
            }
        }
    }
    Touch {
        objectName: "Version"
        x: (parent.width - width) / 2
        y: parent.height - 86
        width: 480
        height: Look.touch

        Label { objectName: "Caption"; anchors.fill: parent; size: Look.smallType; color: Look.muted }
    }
}
