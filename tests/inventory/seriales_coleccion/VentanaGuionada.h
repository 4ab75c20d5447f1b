#pragma once
// An entry window whose user the test scripts: it keeps the lines it was
// given, checks a serial by a table of answers (code 0 for any serial not
// in it), and when shown runs the test's user, whose answer is whether he
// accepted. No widget is involved.
#include <QHash>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <vector>

#include "seriales/IVentanaSeriales.h"

class VentanaGuionada : public IVentanaSeriales {
 public:
  std::vector<typeRenglonSeriales> lineas;
  QHash<QString, qint32> estados;  // by serial in upper case
  std::function<bool(VentanaGuionada&)> usuario;
  bool permisoRequerir = false;
  bool permisoBypass = false;
  bool soloLectura = false;
  bool exigirMascara = false;
  bool preguntarAutoGuardar = true;
  qint32 origen = -1;
  qint32 actual = 0;
  int mostrada = 0;
  int refrescos = 0;
  QStringList agregados;  // serials entered without showing the window
  // Set when the window settles a stock check's saved serials (it goes
  // with its collection); outlives the window.
  std::shared_ptr<bool> guardadosLimpios = std::make_shared<bool>(false);

  void EstablecerDBSQL(clsDB*, clsSQLSyntaxEngine*) override {}
  void Limpiar() override { lineas.clear(); }
  void OrigenFormulario(qint32 valor) override { origen = valor; }
  void ExigirMascara(bool valor) override { exigirMascara = valor; }
  void SoloLectura(bool valor) override { soloLectura = valor; }
  void renglonActual(qint32 valor) override { actual = valor; }
  qint32 renglonActual() const override { return actual; }
  void Directo(bool) override {}
  void AgregarItem(const typeRenglonSeriales& nuevoItem) override {
    lineas.push_back(nuevoItem);
    completar(lineas.back());
  }
  void PrepararForm() override {}
  void RefrescarEstadoSeriales() override {
    ++refrescos;
    for (typeRenglonSeriales& r : lineas) {
      for (qint32 k = 1; k <= r.CantidadSeriales(); ++k) r.Slot(k).Estado = estado(r.Slot(k).Serial);
      completar(r);
    }
  }
  bool AgregarNuevoSerial(QString& texto, bool comoFaltante, bool, bool) override {
    agregados << texto;
    escribir(actual, {texto});
    lineas[static_cast<size_t>(actual - 1)].Seriales.back().Faltante = comoFaltante;
    return true;
  }
  void DevolverItem(qint32 renglon, typeRenglonSeriales& item) override {
    item = lineas[static_cast<size_t>(renglon - 1)];
    completar(item);
  }
  void Mostrar() override {
    ++mostrada;
    acepto_ = usuario ? usuario(*this) : false;
  }
  bool Acepto() const override { return acepto_; }
  void Acepto(bool valor) override { acepto_ = valor; }
  bool PermisoRequerirSerial() const override { return permisoRequerir; }
  bool PermisoByPassVerificar() const override { return permisoBypass; }
  void PreguntarAutoGuardar(bool valor) override { preguntarAutoGuardar = valor; }
  void LimpiarGuardados() override { *guardadosLimpios = true; }
  bool CorregirSerial(const QString&, const QString&) override { return false; }

  // What the user types into line `indice` (1-based): the serials appended,
  // checked by the table of answers.
  void escribir(qint32 indice, const QStringList& seriales) {
    typeRenglonSeriales& r = lineas[static_cast<size_t>(indice - 1)];
    for (const QString& s : seriales) {
      typeSerial nuevo;
      nuevo.Serial = s;
      nuevo.Deposito = r.Deposito;
      nuevo.Estado = estado(s);
      r.Seriales.push_back(nuevo);
    }
    completar(r);
  }

 private:
  qint32 estado(const QString& serial) const { return estados.value(serial.toUpper(), 0); }
  static void completar(typeRenglonSeriales& r) { r.Completo = typeRenglonSeriales::SerialesCompletos(r); }
  bool acepto_ = false;
};
