#!/usr/bin/env python3
"""Writes the story's cut-scene files and their lines in the string table.

One file per cut scene under resources/CutScenes/ ("Level_<n>.json" for the
odd cut-scene numbers 3..73, "Adoption.json" for the nine adoption
timelines). Every line of dialog and every branch text is a key of the
string table "Data" (resources/Localization/Data.csv); this script rewrites
the rows whose keys start with "cs_" or "adopt_" and keeps every other row.

Run it again after editing the stories below:
    python3 tools/cut_scenes/generate_cut_scenes.py
"""
import csv
import io
import json
import os

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
OUT = os.path.join(ROOT, "resources", "CutScenes")
DATA = os.path.join(ROOT, "resources", "Localization", "Data.csv")

PAUSE = 0.05       # seconds per letter
HOLD = 1.0         # a bubble stays this long after its last letter
GAP = 0.4          # between two lines
LOOP_SECONDS = 4.0

# Where the people stand (world units; the camera shows 5.6 x 10 around the
# origin) and where their words show, from there: above their heads, clear
# of the screens' buttons below and the header above. A cat's picture is
# 2.56 units square, a person's 2.56 x 3.2.
STORY_CAT = {"position": [-1.3, 0.8, 0], "bubble": [0, 1.45, 0]}
STORY_OWNER = {"position": [1.35, 0.9, 0], "bubble": [0, 1.7, 0]}
ADOPTION_KITTEN = {"position": [0, 0.6, 0], "bubble": [0, 1.45, 0]}
ADOPTION_OWNER = {"position": [-1.35, 1.3, 0], "bubble": [0, 1.7, 0]}
ADOPTION_FAMILY = {"position": [1.35, 1.3, 0], "bubble": [0, 1.7, 0]}
# The adoption's places: the street the kitten is found in, its new home.
ADOPTION_BACKDROPS = {"IntroGame": "place_street", "OutDoorScene": "place_street", "InDoorScene": "place_home"}


def backdrop_of(place):
    """The picture behind a place: "the hide-and-seek" -> "place_hide_and_seek"."""
    name = place[4:] if place.startswith("the ") else place
    return "place_" + "".join(c if c.isalnum() else "_" for c in name)

# Each story: (place, start lines, good, bad, hybrid). A start line names its
# speaker ("cat" or "owner"); "{}" is the cat's name. A branch is (button
# text, line of the owner, line of the cat, needs an ad).
STORIES = [
    ("the kitchen", ["{} sniffs the air: fish for dinner!", "The fish is cooling on the table."],
     ("Wait politely", "What a patient little cat. Here is a piece for you.", "Purr... worth the wait.", False),
     ("Jump on the table", "Hey! That fish was for everyone!", "Oops. It was very tasty though.", False),
     ("Ask with big eyes", "Fine, one bite, and then you go play.", "One bite is a start.", True)),
    ("the living room", ["A ball of wool rolls under the sofa.", "{} wants it back right now."],
     ("Play gently", "Look at you, chasing it so carefully!", "The wool and I are friends.", False),
     ("Unravel everything", "Oh no, my whole knitting is a mess!", "It looks better this way.", False),
     ("Bring it back", "You fetched it like a puppy. Good cat!", "Don't tell the dog.", True)),
    ("the garden", ["Butterflies dance over the flower bed.", "{} crouches very low."],
     ("Just watch", "You are a calm hunter today.", "They are prettier when they fly.", False),
     ("Pounce on the flowers", "My tulips! You flattened them all!", "The tulips started it.", False),
     ("Chase and let go", "A chase without harm. Well played.", "I could have caught one. Maybe.", True)),
    ("the bathroom", ["Bath time is coming.", "{} hears the water running."],
     ("Step in bravely", "So brave! You smell like flowers now.", "I am a clean and fancy cat.", False),
     ("Hide under the bed", "Come out, the water is warm!", "Never. I live here now.", False),
     ("Only wash the paws", "Paws only? Fine, it is a deal.", "A fair deal for both of us.", True)),
    ("the window", ["A bird lands on the window sill.", "{} presses a nose to the glass."],
     ("Chirp hello", "Are you talking to the bird? Cute!", "We are pen pals now.", False),
     ("Scratch the glass", "Stop that, you will scare it away!", "It was looking at me first.", False),
     ("Nap in the sun", "The bird stays and you both rest. Lovely.", "Sun first, birds later.", True)),
    ("the hallway", ["Someone left the front door open.", "{} peeks at the big world outside."],
     ("Stay inside", "Good choice. Outside is busy today.", "Inside has snacks anyway.", False),
     ("Run out", "Come back! The road is dangerous!", "I only went to the doormat.", False),
     ("Call the owner", "Thanks for telling me. Door closed.", "I am the guardian of this house.", True)),
    ("the bedroom", ["It is very early in the morning.", "{} is hungry and the owner is asleep."],
     ("Wait for the alarm", "You let me sleep? Extra breakfast!", "Patience pays in tuna.", False),
     ("Knock things over", "My glasses! Why is everything on the floor?", "You are awake now. Breakfast?", False),
     ("Purr on the pillow", "What a sweet way to wake up.", "The softest alarm clock.", True)),
    ("the park", ["A picnic basket sits on the grass.", "{} smells ham inside."],
     ("Sit by the basket", "Such good manners! Have a little ham.", "Manners are delicious.", False),
     ("Steal a sandwich", "That was our lunch, you little thief!", "Lunch was mine all along.", False),
     ("Share a crust", "We can share. Half for you.", "Half a sandwich, a whole happiness.", True)),
    ("the market", ["The fishmonger is busy with a customer.", "{} eyes a shiny sardine."],
     ("Look cute", "For the cutest cat, one sardine is free.", "Being cute is my job.", False),
     ("Grab it and run", "Hey! Come back with my sardine!", "I will pay with purrs later.", False),
     ("Help chase a mouse", "You caught the mouse! Take two sardines.", "A fair trade.", True)),
    ("the rainy porch", ["Rain drums on the roof.", "{} sees a soaked kitten by the steps."],
     ("Make room", "You shared your blanket. How kind.", "Everyone deserves a dry spot.", False),
     ("Hiss at it", "Be nice, it is only cold and small.", "This porch is mine.", False),
     ("Call for help", "Poor thing, let's bring it some milk.", "Milk for two then.", True)),
    ("the attic", ["Dusty boxes fill the attic.", "{} hears a tiny squeak."],
     ("Investigate slowly", "You found my old photo album!", "And a very old mouse.", False),
     ("Dig through everything", "Now the attic is even messier!", "I call it reorganising.", False),
     ("Sit and listen", "So quiet. The mouse walked right past you.", "Maybe we can be friends.", True)),
    ("the birthday party", ["The owner baked a big cake.", "{} climbs onto a chair."],
     ("Sing along", "Meowing the birthday song? Adorable!", "I have a lovely voice.", False),
     ("Taste the icing", "Paw prints in my cake! Really?", "It needed decoration.", False),
     ("Bring a gift", "A feather, just for me? Thank you!", "My best feather too.", True)),
    ("the vet", ["It is time for a check-up.", "{} does not like the carrier box."],
     ("Walk in calmly", "The vet says you are perfectly healthy.", "I am a model patient.", False),
     ("Scratch the vet", "Ouch! Let us try that again gently.", "That was self-defence.", False),
     ("Get a treat first", "A treat and a check-up, done!", "Medicine tastes better with treats.", True)),
    ("the beach", ["Waves roll onto the sand.", "{} has never seen so much water."],
     ("Watch from the towel", "Safe and dry. Smart cat.", "Water is for fish.", False),
     ("Chase the waves", "You are soaked from nose to tail!", "The sea attacked me.", False),
     ("Dig in the sand", "You built a little castle!", "King of the sand castle.", True)),
    ("the library", ["Books tower on every shelf.", "{} finds a warm spot on top."],
     ("Nap quietly", "Even the librarian smiled at you.", "Books make the best beds.", False),
     ("Push books down", "Shh! Everyone is staring at us!", "Gravity needed testing.", False),
     ("Sit on the open page", "You are helping me read? Thanks.", "I read very slowly.", True)),
    ("the snowy yard", ["Snow covers the yard in white.", "{} lifts a cold paw."],
     ("Stay by the fire", "Warm and cosy. Good idea.", "Snow can wait till spring.", False),
     ("Roll in the snow", "You look like a snowball!", "A very fluffy snowball.", False),
     ("Make paw prints", "Look, a pattern of little paws!", "My winter masterpiece.", True)),
    ("the new neighbour", ["A new dog moved in next door.", "{} stares over the fence."],
     ("Say hello", "Look, they are touching noses!", "He smells like biscuits.", False),
     ("Puff up and hiss", "Easy! He only wants to be friends.", "He needs to know who is boss.", False),
     ("Watch from the tree", "Careful up there, and be nice.", "Observing first, friends later.", True)),
    ("the laundry", ["Warm clothes come out of the dryer.", "{} looks at the basket."],
     ("Wait until folded", "All folded. Now you may nap on it.", "Folded is comfier.", False),
     ("Jump in", "My clean shirts are covered in fur!", "I added decoration.", False),
     ("Help fold socks", "You carried a sock! Almost helpful.", "One sock at a time.", True)),
    ("the music room", ["The piano stands open.", "{} wonders what the keys do."],
     ("Listen to a song", "You fell asleep to my playing. Sweet.", "Music is my lullaby.", False),
     ("Walk on the keys", "That is the loudest song ever!", "I call it modern art.", False),
     ("Press one key", "A single note! You have talent.", "Just one, perfectly timed.", True)),
    ("the school bus stop", ["The children wait for the bus.", "{} sits among them."],
     ("Get petted", "The children love you! Everyone smiles.", "A hundred little hands.", False),
     ("Climb into the bus", "The driver had to stop the bus!", "I wanted to learn things.", False),
     ("Wave goodbye", "They waved back at you!", "See you after school.", True)),
    ("the camping trip", ["A tent stands by the lake.", "{} hears strange night sounds."],
     ("Cuddle in the tent", "Safe and warm with you here.", "I protect you, of course.", False),
     ("Hunt the sounds", "It was a frog! Now you are all muddy.", "The frog escaped. This time.", False),
     ("Watch the stars", "So many stars tonight.", "Each one looks like a fish.", True)),
    ("the flower shop", ["Colourful bouquets fill the shop.", "{} steps between the vases."],
     ("Sniff the roses", "You like roses? Take this petal.", "Smells like summer.", False),
     ("Knock a vase", "Water everywhere! Oh dear.", "The vase wanted to lie down.", False),
     ("Pose by the tulips", "A customer took your photo!", "I am famous now.", True)),
    ("the cafe", ["The cafe smells of warm milk.", "{} sits under a table."],
     ("Wait for a saucer", "The waiter brought you a little milk.", "Service here is excellent.", False),
     ("Jump on the counter", "Off the counter, please!", "I was inspecting the cakes.", False),
     ("Greet every guest", "Everyone wants a photo with you.", "I am the cafe's mascot.", True)),
    ("the train station", ["A train whistles loudly.", "{} flattens both ears."],
     ("Hide in the bag", "Safe in the bag. We leave soon.", "Wake me when we arrive.", False),
     ("Bolt down the platform", "Come back before the train leaves!", "I was checking the schedule.", False),
     ("Sit on my lap", "Calm now. The noise is over.", "Laps fix everything.", True)),
    ("the pet show", ["Fancy cats line up for the judges.", "{} is entered too."],
     ("Stand proudly", "A blue ribbon! You won!", "Obviously.", False),
     ("Ignore the judges", "You walked off the stage!", "They were not ready for me.", False),
     ("Do a little trick", "The crowd cheers for your roll!", "I practised all week.", True)),
    ("the sick day", ["The owner has a cold today.", "{} notices the sad sneezes."],
     ("Keep them company", "You stayed with me all day. Thank you.", "Purring is medicine.", False),
     ("Demand to play", "Not today, little one. I am tired.", "Tomorrow then. Promise?", False),
     ("Bring the blanket", "You dragged the blanket to me? Wow.", "Only the best for you.", True)),
    ("the moving day", ["Boxes everywhere: a new home!", "{} feels unsure."],
     ("Explore the new rooms", "You found the sunniest spot already.", "This place has potential.", False),
     ("Hide in a box", "We almost packed you again!", "The box was home.", False),
     ("Follow the owner", "Stay close, we do this together.", "Together is easier.", True)),
    ("the fireworks night", ["Bright flashes light the sky.", "{} trembles at the booms."],
     ("Snuggle close", "I have got you. It will stop soon.", "You are braver than the sky.", False),
     ("Run in circles", "Shh, it is only noise. Come here.", "The sky is very rude tonight.", False),
     ("Watch through the window", "Look, it is just colours. Pretty.", "Pretty, but loud.", True)),
    ("the toy store", ["Shelves of toys everywhere.", "{} spots a feather wand."],
     ("Tap it gently", "You chose well. We will buy it.", "My new favourite thing.", False),
     ("Tear it apart", "Now we have to pay for that!", "It was broken already. Probably.", False),
     ("Bring it to the till", "You shop like a grown-up!", "Put it on my tab.", True)),
    ("the old friend", ["Grandma comes to visit.", "{} remembers her lap."],
     ("Jump on her lap", "She laughs and scratches your ears.", "Best lap in the world.", False),
     ("Steal her knitting", "Not the yarn again!", "Yarn is my old friend too.", False),
     ("Bring her slippers", "What a helpful cat!", "Service with a purr.", True)),
    ("the storm", ["Thunder rolls over the house.", "{} watches the lights flicker."],
     ("Stay by the candle", "Calm and cosy together.", "Candles are warm little suns.", False),
     ("Chase the shadows", "Careful with the candle!", "The shadows moved first.", False),
     ("Sing a little meow", "Your song makes the storm less scary.", "Music beats thunder.", True)),
    ("the cooking show", ["The owner is filming a cooking video.", "{} wants to be on camera."],
     ("Sit and watch", "You are a perfect audience.", "Five stars for the chef.", False),
     ("Walk in the dough", "Paw prints in my bread, live on camera!", "Signature bread.", False),
     ("Taste test", "The viewers love our taste tester!", "It needs more fish.", True)),
    ("the hide-and-seek", ["The children play hide-and-seek.", "{} wants to join."],
     ("Hide in a basket", "Found you! Best hider ever.", "I let you find me.", False),
     ("Give everyone away", "You meowed at every hiding spot!", "I was helping the seeker.", False),
     ("Seek with them", "You found everyone! Amazing nose.", "Noses never lie.", True)),
    ("the lost collar", ["{}'s collar bell is gone.", "Where could it be?"],
     ("Search patiently", "You found it behind the sofa!", "I knew it was there.", False),
     ("Blame the dog", "The dog looks very confused.", "He looks guilty to me.", False),
     ("Follow the jingle", "Great ears! It was in the plant pot.", "Ears of a champion.", True)),
    ("the anniversary", ["Today is a year with the family.", "{} gets a special plate."],
     ("Purr a thank you", "We love you too, little one.", "Best family ever.", False),
     ("Eat too fast", "Slow down, there is plenty!", "I was very excited.", False),
     ("Share with a friend", "You saved a bite for the kitten next door?", "Friends share.", True)),
    ("the starry roof", ["The whole family sits on the roof.", "{} looks at the moon."],
     ("Sit with everyone", "The best night of the year.", "Thank you for taking me in.", False),
     ("Chase the moth", "Careful near the edge!", "The moth is mine one day.", False),
     ("Make a wish", "What did you wish for, little star?", "More nights like this.", True)),
]

ADOPTION = {
    "introCutscene": [("owner", "adopt_intro_1", "What a quiet little street."),
                      ("owner", "adopt_intro_2", "Did you hear that? A tiny meow!")],
    "playOutDoorCutscene": [("owner", "adopt_play_1", "Where could that kitten be?")],
    "endOutDoorCutscene": [("owner", "adopt_end_out_1", "There you are! So small and cold."),
                           ("owner", "adopt_end_out_2", "Let's find you a warm home.")],
    "introSelectFamilyCutscene": [("owner", "adopt_intro_in_1", "Two families want to meet you."),
                                  ("owner", "adopt_intro_in_2", "Which one feels like home?")],
    "selectFamilyCutscene": [("owner", "adopt_select_1", "Take your time, little one.")],
    "family1AdoptCutscene": [("family", "adopt_family1_1", "Welcome! We have a sunny garden for you."),
                             ("family", "adopt_family1_2", "You will love it here.")],
    "family2AdoptCutscene": [("family", "adopt_family2_1", "Welcome! Our flat has the best windows."),
                             ("family", "adopt_family2_2", "We will take good care of you.")],
    "giveNameCutscene": [("family", "adopt_give_name_1", "Every kitten needs a name.")],
    "endInDoorCutscene": [("family", "adopt_end_in_1", "{}! What a perfect name."),
                          ("family", "adopt_end_in_2", "Welcome home, {}.")],
}
ADOPTION_LOOPS = {"playOutDoorCutscene", "selectFamilyCutscene", "giveNameCutscene"}


def line_seconds(text):
    return len(text) * PAUSE + HOLD


def timeline(lines, texts, extra_end=0.5):
    """lines: [(speaker, key, text, shows main name)] -> timeline JSON."""
    at = 0.3
    out = []
    for speaker, key, text, main_name in lines:
        out.append({"time": round(at, 2), "key": key, "speaker": speaker, "mainName": main_name,
                    "pausePerLetter": PAUSE})
        texts[key] = text
        at += line_seconds(text) + GAP
    return {"duration": round(at + extra_end, 2), "lines": out}


def level_file(number, story, texts):
    place, starts, *branches = story
    prefix = f"cs_{number}_"
    start_lines = []
    for i, text in enumerate(starts):
        start_lines.append(("cat" if "{}" in text or i % 2 else "owner", f"{prefix}start_{i + 1}", text, "{}" in text))
    start = timeline(start_lines, texts, extra_end=1.0)
    # The choice comes as the opening's last line has been read.
    start["choiceAt"] = round(start["duration"] - 0.5, 2)
    result = {"number": number, "place": place, "backdrop": backdrop_of(place),
              "characters": [{"name": "cat", "sprite": "skin_default", **STORY_CAT},
                             {"name": "owner", "family": ["owner_family_1", "owner_family_2"], **STORY_OWNER}],
              "start": start, "loop": {"duration": LOOP_SECONDS, "lines": []}, "branches": []}
    for option, (button, owner_line, cat_line, ads) in zip(("Good", "Bad", "Hybrid"), branches):
        key = f"{prefix}{option.lower()}"
        texts[key] = button
        lines = [("owner", f"{key}_1", owner_line, False), ("cat", f"{key}_2", cat_line, "{}" in cat_line)]
        result["branches"].append({"option": option, "optionDetail": key, "watchAds": ads,
                                   "timeline": timeline(lines, texts)})
    return result


def adoption_file(texts):
    directors = {}
    for slot, lines in ADOPTION.items():
        described = [(speaker, key, text, "{}" in text) for speaker, key, text in lines]
        entry = timeline(described, texts, extra_end=0.8)
        entry["loops"] = slot in ADOPTION_LOOPS
        directors[slot] = entry
    return {"characters": [{"name": "kitten", "sprite": "skin_default", **ADOPTION_KITTEN},
                           {"name": "owner", "sprite": "adoption_owner", **ADOPTION_OWNER},
                           {"name": "family", "family": ["owner_family_1", "owner_family_2"], "adoption": True,
                            **ADOPTION_FAMILY}],
            "directors": directors, "backdrops": ADOPTION_BACKDROPS}


def write_strings(texts):
    with open(DATA, newline="", encoding="utf-8") as f:
        rows = list(csv.reader(f))
    header, body = rows[0], rows[1:]
    kept = [row for row in body if not (row and (row[0].startswith("cs_") or row[0].startswith("adopt_")))]
    kept += [[key] + [text] * (len(header) - 1) for key, text in texts.items()]
    buffer = io.StringIO()
    writer = csv.writer(buffer, lineterminator="\n")
    writer.writerow(header)
    writer.writerows(kept)
    with open(DATA, "w", encoding="utf-8", newline="") as f:
        f.write(buffer.getvalue())


def main():
    os.makedirs(OUT, exist_ok=True)
    texts = {}
    numbers = list(range(3, 74, 2))
    assert len(numbers) == len(STORIES) == 36
    for number, story in zip(numbers, STORIES):
        with open(os.path.join(OUT, f"Level_{number}.json"), "w", encoding="utf-8") as f:
            json.dump(level_file(number, story, texts), f, indent=1)
            f.write("\n")
    with open(os.path.join(OUT, "Adoption.json"), "w", encoding="utf-8") as f:
        json.dump(adoption_file(texts), f, indent=1)
        f.write("\n")
    write_strings(texts)


if __name__ == "__main__":
    main()
