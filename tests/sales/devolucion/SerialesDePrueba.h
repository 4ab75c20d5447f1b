/*
 * Stands in for the serial numbers of a sale's lines, with answers the test sets and calls it can
 * inspect. Fill `serial` and `categoria` first, run the code under test, then read `ediciones` and
 * `quitados`. Both keep call order and are never emptied here.
 */
#pragma once
#include <QString>

#include <map>
#include <vector>

#include "servicios/IRenglonSeriales.h"

// A serial set that answers as installed: it records what the lines ask
// of it, and refuses the edit of the line numbered `rechazar`.
class SerialesDePrueba : public IRenglonSeriales {
 public:
  struct Edicion {
    qint32 renglon;
    qint32 cantidad;
    QString deposito;
    bool quitarNumeroMI;
  };

  bool Disponible() const override { return true; }
  void SetSoloLectura(bool v) override { soloLectura = v; }
  bool SoloLectura() const override { return soloLectura; }
  void SetModoEdicion(bool v) override { modoEdicion = v; }
  bool ModoEdicion() const override { return modoEdicion; }
  void SetOrigenFormulario(qint32 o) override { origen = o; }
  qint32 OrigenFormulario() const override { return origen; }
  bool LoopSerialesValidados(bool) override { return validos; }
  // Holds one serial for each line, so any index but 1 gives an empty string, as does an unknown
  // line.
  QString Serial(qint32 renglon, qint32 indice) const override {
    auto it = serial.find(renglon);
    return it == serial.end() || indice != 1 ? QString() : it->second;
  }
  qint32 NumeroRenglones() const override { return static_cast<qint32>(serial.size()); }
  bool EditarRenglon(qint32 renglon, qint32 cantidad, const QString& deposito, bool quitarNumeroMI) override {
    // Recorded before the answer, so a refused edit is listed too.
    ediciones.push_back({renglon, cantidad, deposito, quitarNumeroMI});
    return renglon != rechazar;
  }
  void QuitarRenglon(qint32 renglon) override { quitados.push_back(renglon); }
  void BlanquearSeriales() override {
    // Blanks the texts but keeps the entries, so NumeroRenglones() does not change.
    for (auto& [r, s] : serial) s.clear();
  }
  QString CategoriaSerial(const QString& s) const override {
    auto it = categoria.find(s);
    return it == categoria.end() ? QString() : it->second;
  }

  bool soloLectura = true;
  bool modoEdicion = true;
  qint32 origen = 0;
  bool validos = true;
  qint32 rechazar = 0;
  std::map<qint32, QString> serial;
  std::map<QString, QString> categoria;
  std::vector<Edicion> ediciones;
  std::vector<qint32> quitados;
};
