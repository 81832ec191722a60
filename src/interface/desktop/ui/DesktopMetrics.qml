pragma Singleton
import QtQuick
import Brannoch.Kit

// The pictogram, colour and name of each app, in launcher order.
QtObject {
    readonly property var icons: ["add_circle", "science", "history", "upgrade", "groups", "newspaper", "insights", "campaign", "apartment", "account_balance", "emoji_events", "construction"]
    readonly property var tints: [Theme.accent, Theme.research, Theme.technology, Theme.money, Theme.design, Theme.text, Theme.technology, Theme.fans, Theme.design, Theme.money, Theme.caution, Theme.accent]
    readonly property var titles: ["app_creation", "app_researches", "app_history", "app_upgrades", "app_employees", "app_news", "app_reports", "app_marketing", "app_companies", "app_shop", "app_achievements", "app_sandbox"]
}
