#pragma once
// The cashier and the devices as a test scripts them: rights granted unless
// taken away, amounts answered in order (none: cancel), confirmations Yes
// unless told, every message kept, and whether any of it was asked while
// the database had a transaction open.
#include <QString>

#include <deque>
#include <functional>
#include <optional>
#include <set>
#include <vector>

#include "caja/IDialogosCaja.h"
#include "clsDB.h"

class DialogosGrabados : public IDialogosCaja {
 public:
  explicit DialogosGrabados(clsDB& db) : db_(db) {}

  struct Mensaje {
    QString tipo;
    QString texto;
    QString titulo;
  };

  std::set<qint32> negados;
  std::deque<std::optional<Monto>> montos;
  std::deque<bool> respuestas;
  std::vector<QString> preguntasMonto;
  std::vector<Mensaje> mensajes;
  int gavetas = 0;
  int visores = 0;
  bool enTransaccion = false;
  // Run while the amount prompt is up (another station at work meanwhile).
  std::function<void()> mientrasPide;

  bool Permitido(qint32 permiso, bool) override {
    mirar();
    return !negados.count(permiso);
  }
  bool PedirMonto(const QString& texto, const Monto&, Monto& monto) override {
    mirar();
    preguntasMonto.push_back(texto);
    if (mientrasPide) {
      auto f = std::move(mientrasPide);
      mientrasPide = nullptr;
      f();
    }
    if (montos.empty()) return false;
    const std::optional<Monto> m = montos.front();
    montos.pop_front();
    if (!m) return false;
    monto = *m;
    return true;
  }
  bool Confirmar(const QString& texto, const QString& titulo, bool) override {
    mirar();
    mensajes.push_back({QStringLiteral("pregunta"), texto, titulo});
    if (respuestas.empty()) return true;
    const bool r = respuestas.front();
    respuestas.pop_front();
    return r;
  }
  void Avisar(const QString& texto, const QString& titulo) override {
    mirar();
    mensajes.push_back({QStringLiteral("aviso"), texto, titulo});
  }
  void Informar(const QString& texto, const QString& titulo) override {
    mirar();
    mensajes.push_back({QStringLiteral("info"), texto, titulo});
  }
  void AbrirGaveta() override {
    mirar();
    ++gavetas;
  }
  void ActualizarVisor() override {
    mirar();
    ++visores;
  }

  bool Dijo(const QString& parte) const {
    for (const auto& m : mensajes)
      if (m.texto.contains(parte)) return true;
    return false;
  }

 private:
  void mirar() { enTransaccion = enTransaccion || db_.NivelTransaccion() > 0; }
  clsDB& db_;
};
