#!/usr/bin/python3
"""What a software centre shows of the component in a composed catalogue:
the name, summary and description for an English reader and a Russian one,
the language the program speaks, every picture with its caption in both
languages, the release's notes, a content rating that rates something and
the addresses of the bug tracker and the source. Each picture is one of
PICTURE_DIR's, of the size the catalogue gives, and wide enough for a
software centre.
    catalogue-check.py CATALOGUE.xml COMPONENT_ID PICTURE_DIR PICTURE..."""
import os
import struct
import sys
import xml.etree.ElementTree as ET

LANG = "{http://www.w3.org/XML/1998/namespace}lang"
# The narrowest picture software centres take in without scaling it up.
MIN_WIDTH = 620
catalogue, component_id, picture_dir, pictures = sys.argv[1], sys.argv[2], sys.argv[3], sys.argv[4:]
problems = []


def png_size(path):
    """Width and height from the PNG's IHDR chunk."""
    with open(path, "rb") as png:
        head = png.read(24)
    if head[:8] != b"\x89PNG\r\n\x1a\n" or head[12:16] != b"IHDR":
        raise ValueError(f"{path} is not a PNG")
    return struct.unpack(">II", head[16:24])


def text(element):
    return " ".join("".join(element.itertext()).split()) if element is not None else ""


def by_language(parent, tag, inside=None):
    """The texts of parent's tag children, by language ('' untranslated);
    with inside, of the inside elements of each, which take their
    language from it unless they name their own (a catalogue gives each
    language a description of its own, a metainfo file marks paragraphs)."""
    found = {}
    for child in parent.findall(tag):
        lang = child.get(LANG, "")
        for element in [child] if inside is None else child.findall(inside):
            found.setdefault(element.get(LANG, lang), []).append(text(element))
    return {lang: " ".join(texts) for lang, texts in found.items()}


components = [c for c in ET.parse(catalogue).getroot().iter("component") if text(c.find("id")) == component_id]
if len(components) != 1:
    sys.exit(f"FAIL: {len(components)} components {component_id} in the catalogue")
component = components[0]

for tag in ("name", "summary"):
    texts = by_language(component, tag)
    if not texts.get("") or not texts.get("ru") or texts[""] == texts["ru"]:
        problems.append(f"{tag}: not an untranslated text with a different Russian one: {texts}")
paragraphs = by_language(component, "description", "p")
if not paragraphs.get("") or not paragraphs.get("ru"):
    problems.append(f"description: not in English and in Russian: {paragraphs}")
elif any("\u0400" <= c <= "\u04ff" for c in paragraphs[""]):
    problems.append("description: Cyrillic in the untranslated text")

languages = {text(lang): lang.get("percentage") for lang in component.findall("languages/lang")}
if languages.get("ru") != "100":
    problems.append(f"languages: Russian is not the program's whole language: {languages}")

shots = component.findall("screenshots/screenshot")
urls = [text(shot.find("image[@type='source']")) for shot in shots]
if [url.rsplit("/", 1)[-1] for url in urls] != [p + ".png" for p in pictures]:
    problems.append(f"screenshots: {urls}, not {pictures}")
if [shot.get("type") for shot in shots].count("default") != 1 or shots[0].get("type") != "default":
    problems.append("screenshots: the first is not the one default")
for shot, url in zip(shots, urls):
    captions = by_language(shot, "caption")
    if not captions.get("") or not captions.get("ru"):
        problems.append(f"screenshot {url}: captions {captions}")
    image = shot.find("image[@type='source']")
    if image is None:
        continue
    path = os.path.join(picture_dir, url.rsplit("/", 1)[-1])
    declared = (int(image.get("width", "0")), int(image.get("height", "0")))
    if not os.path.isfile(path):
        problems.append(f"screenshot {url}: no picture {path}")
    elif png_size(path) != declared:
        problems.append(f"screenshot {url}: the catalogue says {declared[0]} x {declared[1]}, "
                        f"{path} is {png_size(path)[0]} x {png_size(path)[1]}")
    if declared[0] < MIN_WIDTH:
        problems.append(f"screenshot {url}: {declared[0]} px wide, software centres want {MIN_WIDTH} at least")

release = component.find("releases/release")
notes = by_language(release, "description", "p") if release is not None else {}
if not notes.get("") or not notes.get("ru"):
    problems.append(f"the latest release has no notes in English and Russian: {notes}")

rating = component.find("content_rating")
attributes = {a.get("id"): text(a) for a in rating.findall("content_attribute")} if rating is not None else {}
if not any(value not in ("", "none") for value in attributes.values()):
    problems.append(f"the content rating rates nothing: {attributes}")

addresses = {url.get("type"): text(url) for url in component.findall("url")}
for kind in ("homepage", "bugtracker", "vcs-browser"):
    if not addresses.get(kind, "").startswith("https://"):
        problems.append(f"no {kind} address: {addresses}")

for problem in problems:
    print("FAIL:", problem)
if problems:
    sys.exit(1)
print(f"ok   the catalogue shows {component_id} in English and Russian, with {len(shots)} pictures")
