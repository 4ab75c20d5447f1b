#pragma once
#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>

// The one thread of the program that talks to fiscal printers. Every
// exchange with a printer runs here, one job after another (a station has
// one printer port), so no port is ever used from two threads and a print
// costs no thread of its own. Jobs block freely (the drivers wait for the
// printer); whoever posts one keeps serving its own events meanwhile.
class HiloImpresoraFiscal {
 public:
  static HiloImpresoraFiscal& Instancia();

  HiloImpresoraFiscal();
  ~HiloImpresoraFiscal();
  HiloImpresoraFiscal(const HiloImpresoraFiscal&) = delete;
  HiloImpresoraFiscal& operator=(const HiloImpresoraFiscal&) = delete;

  // Runs the job on the printer's thread.
  void Ejecutar(std::function<void()> trabajo);
  bool EsEsteHilo() const { return std::this_thread::get_id() == hilo_.get_id(); }

 private:
  void Correr();

  std::mutex mutex_;
  std::condition_variable hay_;
  std::deque<std::function<void()>> trabajos_;
  bool fin_ = false;
  std::thread hilo_;
};
