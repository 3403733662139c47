// Cases of the home's machines.
#include "functions/devices/WashingMachineFunction.h"
#include "functions/interpreters/OwnCases.h"

namespace rt::own {

// A touch on an open machine only closes it; the machine starts to play only when it is already
// closed.
void WashingMachine(const Touch& touch) {
    const Ref<WashingMachineFunction> machine = touch.target.GetComponent<WashingMachineFunction>();
    if (!machine) return;
    if (machine->IsOpen) return machine->SetClose();
    machine->SetPlay();
}

}  // namespace rt::own
