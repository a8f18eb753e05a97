import QtQuick
import Engine
import Kit

// The four seats round the table, each with what only it has.
Item {
    id: seats

    // From 0, out of sight, to 1, in place.
    property real entrance: 1

    anchors.fill: parent

    Seat {
        seat: 1
        entrance: seats.entrance

        SeatEmojiWheel {}
    }
    Seat {
        seat: 2
        entrance: seats.entrance

        SeatThrowBar {}
    }
    Seat {
        seat: 3
        entrance: seats.entrance

        SeatThrowBar { partner: true }
    }
    Seat {
        seat: 4
        entrance: seats.entrance

        SeatThrowBar {}
        SeatBossInfo {}
    }
}
