import QtQuick
import Engine
import Kit

// The four seats round the table, each with what only it has.
Item {
    anchors.fill: parent

    Seat {
        seat: 1

        SeatEmojiWheel {}
    }
    Seat {
        seat: 2

        SeatThrowBar {}
    }
    Seat {
        seat: 3

        SeatThrowBar { partner: true }
    }
    Seat {
        seat: 4

        SeatThrowBar {}
        SeatBossInfo {}
    }
}
