#pragma once
// A serial service for stock checks that the test scripts: what each line
// expects is what the preload registered; what the entry window "finds"
// is set beforehand per line; stored serials are recorded with the ledger
// row they were stored under.
#include <QString>

#include <functional>
#include <map>
#include <memory>
#include <utility>
#include <vector>

#include "ISerialesChequeo.h"

class SerialesChequeoDePrueba : public ISerialesChequeo {
 public:
  struct Linea {
    QString idItem, deposito, lote;
    qint32 esperados = 0;
    qint32 ingresados = 0;
  };
  bool Disponible() const override { return true; }
  std::shared_ptr<ISerialesChequeo> Nuevo() const override { return std::make_shared<SerialesChequeoDePrueba>(); }
  void Limpiar() override { lineas.clear(); }
  void AgregarRenglon(const QString& idItem, qint32 renglon, const QString&, qint32 esperados, const QString& deposito,
                      const QString& lote) override {
    lineas[renglon] = Linea{idItem, deposito, lote, esperados, 0};
  }
  bool MostrarFormSeriales() override {
    ++ventanas;
    if (!abre) return false;
    for (const auto& [renglon, n] : hallados)
      if (lineas.count(renglon)) lineas[renglon].ingresados = n;
    return true;
  }
  bool ModoEdicion() const override { return editando; }
  bool TotalSerialesIngresados(qint32 renglon, qint32& esperados, qint32& ingresados) const override {
    const auto i = lineas.find(renglon);
    if (i == lineas.end()) return false;
    esperados = i->second.esperados;
    ingresados = i->second.ingresados;
    return true;
  }
  bool AgregarRenglonSeriales(clsDB&, qint64 idMovimiento, qint32 renglon, QString& motivo) override {
    if (fallar) {
      motivo = QStringLiteral("serial repetido");
      return false;
    }
    guardados.emplace_back(idMovimiento, renglon);
    if (alGuardar) alGuardar();
    return true;
  }

  std::map<qint32, Linea> lineas;
  // Serials the entry window finds, per line.
  std::map<qint32, qint32> hallados;
  bool abre = true;
  bool editando = false;
  bool fallar = false;
  int ventanas = 0;
  // Called after each line's serials are stored.
  std::function<void()> alGuardar;
  std::vector<std::pair<qint64, qint32>> guardados;
};
