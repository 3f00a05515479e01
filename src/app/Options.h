#pragma once
// The command line of busgame.
