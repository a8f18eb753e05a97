Carousel {
    keepCached: true
    titleKey: "HOW_TO_PLAY"
    pages: [RulesBidPage {}, RulesTrickPage {}, RulesScorePage {}]
}
