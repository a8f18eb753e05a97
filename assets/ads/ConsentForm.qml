import QtQuick
import Engine
import Kit

// The two answers look alike on purpose: neither may be the easier one to give.
Popup {
    titleKey: "CONSENT_TITLE"
    closable: false

    Icon { anchors.horizontalCenter: parent.horizontalCenter; width: 170; name: "shield"; tint: Look.gold }
    Label { width: parent.width; bottomPadding: 16; textKey: "CONSENT_MSG" }
    Row {
        anchors.horizontalCenter: parent.horizontalCenter
        spacing: Look.gap

        Button { objectName: "DeclineConsent"; width: 408; kind: "plain"; textKey: "CONSENT_DECLINE" }
        Button { objectName: "AcceptConsent"; width: 408; kind: "plain"; textKey: "CONSENT_ACCEPT" }
    }
}
