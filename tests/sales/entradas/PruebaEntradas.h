#pragma once
// The goods shop (PruebaTiendaMercancia) for goods entries and exits:
// article A with 5 units in the main warehouse, article B with no stock row
// yet, a size-pattern article T (6 units: cells S 3, M 2, L 1) and a
// service V. The recording security keeps the event log; the session's
// clock is fixed.
#include <gtest/gtest.h>

#include "DocumentoEntradaSalida.h"
#include "PruebaTiendaMercancia.h"

class PruebaEntradas : public PruebaTiendaMercancia {
 protected:
  void SetUp() override {
    PruebaTiendaMercancia::SetUp();
    if (IsSkipped() || HasFatalFailure()) return;
    articuloTallas();
    for (const char* i : {"A", "B"}) item(QString::fromLatin1(i));
    item(QStringLiteral("V"), 2);
    for (const char* i : {"A", "B", "V"}) unidad(QString::fromLatin1(i), QStringLiteral("UND"), true);
    existenciaPrincipal("A", "5");
  }

  PosteoEntradaSalida::Entorno entorno(std::function<bool(const QString&)> antesDe = {}) {
    PosteoEntradaSalida::Entorno e = entornoPosteo(std::move(antesDe));
    e.Contexto.LoteAbierto = [](clsDB&, const QString&, const QString&) { return 7; };
    e.RefrescarCostoPromedio = [this](clsDB& db, const QString& item, const QString& inv, QString& motivo) {
      costos_ << item + QLatin1Char('@') + inv + (db.NivelTransaccion() > 0 ? QString() : QStringLiteral("!"));
      if (item == fallarCosto_) {
        motivo = QStringLiteral("costo de ") + item;
        return false;
      }
      return true;
    };
    return e;
  }

  static RenglonEntradaSalida renglon(const char* item, const char* cant, bool entra, const char* precio = "10") {
    RenglonEntradaSalida r;
    r.idItem = QString::fromLatin1(item);
    r.Descripcion = QStringLiteral("ITEM ") + r.idItem;
    r.Cantidad = *Monto::leerInvariante(QString::fromLatin1(cant));
    r.idDeposito = QStringLiteral("PRINCIPAL");
    r.idUnidad = QStringLiteral("UND");
    r.EsEntrada = entra;
    r.PrecioUnitario = *Monto::leerInvariante(QString::fromLatin1(precio));
    r.Total = *r.PrecioUnitario.multiplicar(r.Cantidad);
    return r;
  }
  static RenglonEntradaSalida tallas(const char* cant, bool entra, std::initializer_list<qint32> c) {
    RenglonEntradaSalida r = renglon("T", cant, entra);
    r.idPatron = QStringLiteral("TALLAS");
    size_t n = 0;
    for (qint32 x : c) r.Celdas[n++] = x;
    return r;
  }
  static DocumentoEntradaSalida documento(bool entrada, std::initializer_list<RenglonEntradaSalida> renglones) {
    DocumentoEntradaSalida d;
    d.EsEntrada = entrada;
    d.idProveedor = QStringLiteral("P01");
    for (const RenglonEntradaSalida& r : renglones) d.Renglones << r;
    return d;
  }

  bool validar(DocumentoEntradaSalida& d, QString& error, std::function<bool(const QString&)> antesDe = {}) {
    return validarEn(db_, d, error, std::move(antesDe));
  }
  bool validarEn(clsDB& db, DocumentoEntradaSalida& d, QString& error,
                 std::function<bool(const QString&)> antesDe = {}) {
    PosteoEntradaSalida p(entorno(std::move(antesDe)));
    QString numero;
    return p.ValidarEntradaSalidaInventario(d, nullptr, db, numero, error);
  }

  // Every stock row, document and ledger row, in one comparable text.
  QString foto() {
    return fotoDe(
        {"SELECT idItem, Cantidad, C01, C02, C03 FROM Cantidades ORDER BY idItem, idUnidad, ItemCapaCodigo",
         "SELECT idIngreso, MovimientoRealizado, idMovProd FROM IngresoMercancia ORDER BY idIngreso",
         "SELECT idEgreso, MovimientoRealizado, idMovProd FROM EgresoMercancia ORDER BY idEgreso",
         "SELECT Tipo, idItem, Cant, Valido FROM MovimientoInventario_A ORDER BY idMovimientoInventario",
         "SELECT idMovimientoInventario, C01 FROM MovimientoInventario_Patrones_A ORDER BY idMovimientoInventario"});
  }

  // The items whose average cost was refreshed ("item@inv", "!" when
  // outside a transaction); the one whose refresh fails.
  QStringList costos_;
  QString fallarCosto_;
};
