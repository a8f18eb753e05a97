Carousel {
    titleKey: "HOW_TO_PLAY"
    pages: [RulesBidPage {}, RulesTrickPage {}, RulesScorePage {}]
}
