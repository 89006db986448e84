// Reads this process's resident memory from the kernel.
#pragma once

namespace lumo {

/// Figures in megabytes; 0 where the kernel does not say.
class ProcessMemory {
 public:
  static double ResidentMB();
  /// What the heap has handed out and not had back, wherever the allocator keeps it.
  static double HeapInUseMB();
  /// Gives the pages that the allocator holds free back to the kernel, so that what stays resident
  /// is what is in use.
  static void ReleaseFree();
  /// The most that has been resident since launch, or since the last ResetPeak.
  static double PeakMB();
  /// Brings the peak down to what is resident now, so that a later peak belongs to what ran since.
  static bool ResetPeak();
};

}  // namespace lumo
