# The version block: the one place its fields are written. The build
# configures them into version.h, and later into the Windows resource script
# and the desktop metadata.
set(TINTBOX_FILE_VERSION "1.00")
set(TINTBOX_PRODUCT_VERSION "1.00")
set(TINTBOX_COMMENTS "色作成ツール")
set(TINTBOX_PRODUCT_NAME "Tintbox")
set(TINTBOX_INTERNAL_NAME "Tintbox")
set(TINTBOX_ORIGINAL_FILENAME "Tintbox.exe")
set(TINTBOX_LANGUAGE_ID 0x0411) # Japanese
set(TINTBOX_CODE_PAGE 1200)     # Unicode
