#!/bin/sh
# The release's promises, on a second build of the same commit in a folder
# of its own (build/windows-release), of the program alone:
# - its executable and its zip are the same bytes as the windows preset's
#   (build/windows, packaged by the tests' windows_packages step);
# - configured with a certificate, key and passphrase file (made here with
#   openssl), the zip's executable and the installer carry signatures that
#   verify against that certificate, and not against another one.
#   tests/win32/release-check.sh      (after scripts/test-windows.sh's ctest)
set -eu
cd "$(dirname "$0")/../.."
first=build/windows
second=build/windows-release
name=rudeness-test-$(sed -n 's/^project(rudeness_test VERSION \([0-9.]*\).*/\1/p' CMakeLists.txt)-win64
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*"; exit 1; }

[ -f "$first/package-test/$name.zip" ] ||
    cpack --config "$first/CPackConfig.cmake" -G ZIP -B "$first/package-test" >/dev/null

cmake --preset windows -B "$second" -DRUDENESS_TESTS=OFF -DRUDENESS_SIGN_CERT= -DRUDENESS_SIGN_KEY= \
    -DRUDENESS_SIGN_PASS_FILE= >/dev/null
cmake --build "$second" -j "${JOBS:-$(nproc)}" --target rudeness-test >/dev/null
cmp "$first/src/rudeness-test.exe" "$second/src/rudeness-test.exe" || fail "two builds, two executables"
cpack --config "$second/CPackConfig.cmake" -G ZIP -B "$second" >/dev/null
cmp "$first/package-test/$name.zip" "$second/$name.zip" || fail "two builds, two zips"
echo "two builds of one commit: the same executable and zip"

# A publisher's certificate for code signing, its key behind a passphrase.
echo "not-a-secret-$$" >"$work/pass"
for who in signer stranger; do
    openssl req -x509 -newkey rsa:2048 -days 2 -subj "/CN=rudeness-test $who" -keyout "$work/$who.key" \
        -passout "file:$work/pass" -out "$work/$who.pem" -addext keyUsage=digitalSignature \
        -addext extendedKeyUsage=codeSigning 2>/dev/null
done
cmake "$second" -DRUDENESS_SIGN_CERT="$work/signer.pem" -DRUDENESS_SIGN_KEY="$work/signer.key" \
    -DRUDENESS_SIGN_PASS_FILE="$work/pass" >/dev/null
cpack --config "$second/CPackConfig.cmake" -B "$work/signed" >/dev/null
(cd "$work" && python3 -c 'import sys, zipfile; zipfile.ZipFile(sys.argv[1]).extractall()' "signed/$name.zip")
for f in "$work/$name/rudeness-test.exe" "$work/signed/$name-setup.exe"; do
    osslsigncode verify -CAfile "$work/signer.pem" -in "$f" >"$work/verify" 2>&1 ||
        { cat "$work/verify"; fail "$f: no signature of the given certificate"; }
    if osslsigncode verify -CAfile "$work/stranger.pem" -in "$f" >/dev/null 2>&1; then
        fail "$f: verifies against a certificate that did not sign it"
    fi
done
# Back to unsigned, as the folder started.
cmake "$second" -DRUDENESS_SIGN_CERT= -DRUDENESS_SIGN_KEY= -DRUDENESS_SIGN_PASS_FILE= >/dev/null
echo "signed with a certificate of our own: the executable and the installer verify"
