#pragma once
// What the controller tests share: an installation whose rights the test
// sets, and a window that records what the controller asked of it.
#include <QString>

#include <optional>
#include <set>
#include <vector>

#include "venta/EntornoVenta.h"
#include "venta/IVentanaVenta.h"

class EntornoDePrueba : public EntornoVenta {
 public:
  bool Permiso(qint32 permiso, bool, bool) override {
    pedidos.push_back(permiso);
    return permisos.count(permiso) > 0;
  }
  QString Usuario() override { return QStringLiteral("ANA"); }
  std::optional<qint32> NumeroOpcion(qint32) override { return std::nullopt; }
  std::optional<QString> TextoOpcion(qint32) override { return std::nullopt; }
  qint32 NumeroLocal(const QString&, qint32 porDefecto) override { return porDefecto; }
  bool VentasHabilitadasEstacion() override { return true; }
  bool EstacionImprimeGarantia() override { return false; }
  QString NombreProducto() override { return QStringLiteral("Velmora"); }
  std::set<qint32> permisos{270, 529, 457};
  std::vector<qint32> pedidos;
};

class VentanaGrabadora : public IVentanaVenta {
 public:
  void SolicitarDatosCliente(bool) override { ++pedidosCliente; }
  QString TextoCMBCodigo() override { return codigo; }
  bool PrepararFacturaMaquinaFiscal() override {
    ++notasFiscales;
    return true;
  }
  int pedidosCliente = 0;
  int notasFiscales = 0;
  QString codigo;
};

