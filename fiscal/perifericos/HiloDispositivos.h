#pragma once
#include <QString>
#include <chrono>
#include <functional>
#include <memory>
#include <optional>

// The one worker thread of the workstation's drawer and display. The till
// never waits on a device longer than it chose: a job either is queued
// (the display's frames: a newer frame with the same key replaces one not
// yet sent) or is waited for up to a limit, after which the caller goes on
// with "no answer" and the job ends on its own in the background. A job
// holds (shares) whatever it uses: one that hangs may outlive this object.
class QThread;

class HiloDispositivos {
 public:
  // How long the close waits for the job on the way.
  static constexpr int kEsperaCierreMs = 2000;

  using Reloj = std::function<std::chrono::steady_clock::time_point()>;

  // `reloj` measures the waits (null: the steady clock).
  explicit HiloDispositivos(Reloj reloj = nullptr);
  ~HiloDispositivos();
  HiloDispositivos(const HiloDispositivos&) = delete;
  HiloDispositivos& operator=(const HiloDispositivos&) = delete;

  void Encolar(std::function<void()> trabajo, const QString& clave = QString());

  // Runs `trabajo` on the worker; its answer, or nothing when it had not
  // finished after `limiteMs` by the clock.
  template <class R>
  std::optional<R> Ejecutar(std::function<R()> trabajo, int limiteMs) {
    auto r = std::make_shared<std::optional<R>>();
    const bool terminado = esperar(
        [trabajo = std::move(trabajo), r]() { *r = trabajo(); }, limiteMs);
    if (!terminado) return std::nullopt;
    return *r;
  }

  // True while nothing is queued or running (for the tests and the close).
  bool Libre() const;
  // Waits up to `limiteMs` (real time) until Libre().
  bool EsperarLibre(int limiteMs) const;

 private:
  struct Estado;
  bool esperar(std::function<void()> trabajo, int limiteMs);
  std::shared_ptr<Estado> estado_;
  Reloj reloj_;
  QThread* hilo_ = nullptr;
};
