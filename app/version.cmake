# The version block: the one place its fields are written. The build
# configures them into version.h, and later into the Windows resource script
# and the desktop metadata.
set(TINTBOX_FILE_VERSION "1.00")
set(TINTBOX_PRODUCT_VERSION "1.00")
set(TINTBOX_COMMENTS "色作成ツール")
# Task Manager, the firewall and UAC prompts name a program by this.
set(TINTBOX_FILE_DESCRIPTION "Tintbox 色作成ツール")
set(TINTBOX_PRODUCT_NAME "Tintbox")
set(TINTBOX_INTERNAL_NAME "Tintbox")
set(TINTBOX_ORIGINAL_FILENAME "Tintbox.exe")
set(TINTBOX_LANGUAGE_ID 0x0411) # Japanese
set(TINTBOX_CODE_PAGE 1200)     # Unicode

# How the Linux desktop knows the program: its reverse-DNS id names the desktop
# entry, the AppStream metadata and the icons.
set(TINTBOX_APP_ID "org.tintbox.Tintbox")
set(TINTBOX_EXECUTABLE "tintbox")
set(TINTBOX_RELEASE_DATE "2026-12-13")
set(TINTBOX_RELEASE_DATE_RFC2822 "Sun, 13 Dec 2026 12:00:00 +0000") # the same day
set(TINTBOX_MAINTAINER "Tintbox developers <maintainers@tintbox.org>")
set(TINTBOX_LICENSE "MIT")
# Where the AppStream metadata points for the project and its screenshot.
set(TINTBOX_HOMEPAGE "https://tintbox.org")
set(TINTBOX_SCREENSHOT_URL "${TINTBOX_HOMEPAGE}/screenshot.png")
set(TINTBOX_PALETTE_SCREENSHOT_URL "${TINTBOX_HOMEPAGE}/palette-window.png")
