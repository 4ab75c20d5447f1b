#pragma once
// What the controller tests share: an installation whose rights the test
// sets, a window that records what the controller asked of it, and the
// stored sale's header read again as reversing it reads it.
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QString>

#include <optional>
#include <set>
#include <vector>

#include "encabezado/EncabezadoVenta.h"
#include "numeros/Monto.h"
#include "venta/EntornoVenta.h"
#include "venta/IVentanaVenta.h"

// The state, customer and total of stored sale e.idVenta into e; false
// when it could not be read.
inline bool LeerEstadoVenta(QSqlDatabase conexion, EncabezadoVenta& e) {
  QSqlQuery q(conexion);
  if (!q.exec(QStringLiteral("SELECT idCliente, VentaRealizada, CobroAdelantado, Borrador, Anulado, FechaAnulacion, "
                             "GranTotal, idSede FROM Ventas WHERE idVenta = %1")
                  .arg(e.idVenta)) ||
      !q.next())
    return false;
  e.idCliente = q.value(0).toString();
  e.VentaRealizada = q.value(1).toInt() != 0;
  e.CobroAdelantado = q.value(2).toInt() != 0;
  e.Borrador = q.value(3).toInt() != 0;
  e.Anulado = q.value(4).toInt() != 0;
  e.FechaAnulacion = q.value(5).toDateTime();
  e.GranTotal = Monto::desdeVariant(q.value(6)).value_or(Monto());
  e.idSede = q.value(7).toString();
  return true;
}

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

