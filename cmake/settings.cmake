# Store identifiers the bridge builds its links from. They are build settings:
# override with -DWB_OWN_APP_ID=... and so on.
set(WB_OWN_APP_ID "org.whiskerbay.game" CACHE STRING "The game's own store package id")
set(WB_DEVELOPER_ID "Whisker+Bay+Studio" CACHE STRING "The maker's developer id in the store")
set(WB_PROMO_APP_ID_1 "org.whiskerbay.puzzle" CACHE STRING "Promoted app 1")
set(WB_PROMO_APP_ID_2 "org.whiskerbay.colours" CACHE STRING "Promoted app 2")
set(WB_PROMO_APP_ID_3 "org.whiskerbay.garden" CACHE STRING "Promoted app 3")
set(WB_PROMO_APP_ID_4 "org.whiskerbay.music" CACHE STRING "Promoted app 4")
set(WB_STORE_WEB_HOST "play.google.com" CACHE STRING "Web host of the app store")
target_compile_definitions(wbbridge PRIVATE
  WB_OWN_APP_ID="${WB_OWN_APP_ID}" WB_DEVELOPER_ID="${WB_DEVELOPER_ID}"
  WB_PROMO_APP_ID_1="${WB_PROMO_APP_ID_1}" WB_PROMO_APP_ID_2="${WB_PROMO_APP_ID_2}"
  WB_PROMO_APP_ID_3="${WB_PROMO_APP_ID_3}" WB_PROMO_APP_ID_4="${WB_PROMO_APP_ID_4}"
  WB_STORE_WEB_HOST="${WB_STORE_WEB_HOST}")
