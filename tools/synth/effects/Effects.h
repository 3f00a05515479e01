#pragma once
// Every non-spoken effect of the game, one recipe each, named after the clip it makes. The
// recipe table (synth/RecipeTable.cpp) lists them with their loudness and loop setting.

#include "synth/dsp/Signal.h"

namespace synth {

// The bus (VehicleEffects.cpp).
Signal Horn1Sound();     // two-tone air horn chord, short blast
Signal Horn2Sound();     // three-tone air horn chord, long
Signal Horn3Sound();     // two tones one after the other, high-low
Signal OpenDoor();       // pneumatic hiss, the leaf sliding, a thump at the stop
Signal CloseDoor();      // short hiss, slide, heavy thump and the seal
Signal AirBrake();       // sharp hiss
Signal AirLeak();        // a long fluttering hiss
Signal StartEngine();    // starter whine, the engine catching, settling to idle
Signal EngineRev();      // rising rumble
Signal Reverse();        // reversing beeper (loop)
Signal AC();             // air-conditioning blower and hum (loop)
Signal RemoteSound();    // key fob beep-beep and the locks
Signal AccidentSound();  // crash: impact, crumpling metal, glass
Signal TrainJunction();  // crossing bell and a passing train's horn
Signal CrossingBells();  // a level crossing's two bells, struck in turn
Signal TrainPassing();   // horn, wheel rumble and rail clacks of a train going by

// Tyres, jack, fuel and wash (ServiceEffects.cpp).
Signal TireBlow();     // bang and escaping air
Signal TireFlat();     // leaking hiss with the flap of the flat tyre (loop)
Signal JackPress();    // one ratchet stroke
Signal JackRelease();  // hydraulic valve and the drop
Signal JackPlace();    // a heavy jack set down
Signal JackHandle();   // the handle's ratchet run
Signal ScrewDrill();   // impact wrench whirr and rattle
Signal FuelRefling();  // pump hum and gurgling fuel (loop)
Signal CarWash();      // water spray (loop)

// Menus and rewards (InterfaceEffects.cpp).
Signal ButtonPress();
Signal CountDown();
Signal CoinAddingSound();       // a cascade of coin chimes
Signal CurrencyItemPurchase();  // cash-register ka-ching
Signal VirtualItemPurchase();   // a magic sparkle
Signal SwooshSound();
Signal LevelComplete();  // brass fanfare with timpani
Signal SmallWin();       // a short rising flourish
Signal LevelFailed();    // descending "wah wah wah waah"
Signal GameSplash();     // the studio jingle

// People, animals and nature (WorldEffects.cpp).
Signal FootStepSound();
Signal Eating();
Signal Drinking();
Signal CowCall();      // animal crossing
Signal StoneFall();    // rocks rolling down (rock fall cutscene)
Signal StoneImpact();  // rocks landing on the road
Signal Rain();         // rain on the roof (loop)

}  // namespace synth
