#pragma once
// A small shop to count, on each engine: items A, B and C in units, with
// 10, 5 and 83 on the books of the main warehouse (98 in all) and unit
// costs 2, 3 and 1. The count finds 12, 4 and 84 (100 in all). The event
// log is a stand-in that records what it is given; two stations posting at
// once log from their own threads, and the test reads the events once they
// are done.
#include <QSqlQuery>

#include <memory>
#include <mutex>
#include <vector>

#include "PruebaItems.h"
#include "RegistroServicios.h"
#include "ServiciosSeguridad.h"
#include "ajustes/PosteoConteo.h"
#include "ajustes/RenglonesConteo.h"
#include "clsDB.h"
#include "IdentificadoresReales.h"

class BitacoraConteo : public ServiciosSeguridad {
 public:
  struct Evento {
    qint32 tipo;
    QString nombre;
    QString descripcion;
    qint32 codigo;
    bool enTransaccion;
  };
  std::vector<Evento> eventos;
  bool fallar = false;
  bool RegistrarEvento(qint32 tipo, const QString& nombreCorto, const QString& descripcion, qint32 codigo,
                       const QString&, qint32, clsDB* db, const QString&) override {
    if (fallar) return false;
    const std::lock_guard<std::mutex> guardia(mutex_);
    eventos.push_back({tipo, nombreCorto, descripcion, codigo, db != nullptr && db->NivelTransaccion() > 0});
    return true;
  }

 private:
  std::mutex mutex_;
};

class PruebaConteo : public PruebaItems {
 protected:
  void SetUp() override {
    PruebaItems::SetUp();
    if (IsSkipped() || HasFatalFailure()) return;
    bitacora_ = std::make_shared<BitacoraConteo>();
    RegistroServicios::Instalar<ServiciosSeguridad>(bitacora_);
    contexto_.Inventario = contexto_.Compania = contexto_.Sede = QStringLiteral("DEF");
    contexto_.LoteAbierto = [](clsDB&, const QString&, const QString&) { return 0; };
    const struct {
      const char* item;
      const char* libros;
    } filas[] = {{"A", "10"}, {"B", "5"}, {"C", "83"}};
    for (const auto& f : filas) {
      const QString i = QString::fromLatin1(f.item);
      item(i);
      unidad(i, QStringLiteral("UND"), true, QStringLiteral("DEF"));
      existencia(QStringLiteral("DEF"), QStringLiteral("PRINCIPAL"), i, QStringLiteral("UND"),
                 QString::fromLatin1(f.libros));
    }
  }
  void TearDown() override {
    RegistroServicios::Retirar<ServiciosSeguridad>();
    PruebaItems::TearDown();
  }

  static Monto m(const char* t) { return *Monto::leerInvariante(QString::fromLatin1(t)); }
  static RenglonConteo renglon(const char* item, const char* fisica, const char* libros, const char* costo) {
    RenglonConteo r;
    r.idItem = QString::fromLatin1(item);
    r.idUnidad = QStringLiteral("UND");
    r.idDeposito = QStringLiteral("PRINCIPAL");
    r.CantidadFisica = m(fisica);
    r.CantidadInventario = m(libros);
    r.CostoUnitario = m(costo);
    return r;
  }
  // The count of the fixture: 100 found against 98 on the books.
  static RenglonesConteo conteo() {
    RenglonesConteo r;
    r.Agregar(renglon("A", "12", "10", "2"));
    r.Agregar(renglon("B", "4", "5", "3"));
    r.Agregar(renglon("C", "84", "83", "1"));
    return r;
  }
  static EncabezadoConteo encabezado() {
    EncabezadoConteo e;
    e.RealizadoPor = reales::Usuario();
    e.idDeposito = QStringLiteral("PRINCIPAL");
    return e;
  }
  PosteoConteo posteo(clsDB& db) { return PosteoConteo(db, contexto_, reales::Estacion(1)); }

  // On hand of a row of the main warehouse; -1 when there is none.
  double stock(const char* item) {
    const QVariant v = valor(QStringLiteral("SELECT Cantidad FROM Cantidades WHERE Inv = 'DEF' AND idDeposito = "
                                            "'PRINCIPAL' AND idItem = '%1' AND idUnidad = 'UND'")
                                 .arg(QString::fromLatin1(item)));
    return v.isNull() ? -1 : v.toDouble();
  }
  // Back to the books of the fixture, with no count posted.
  void reponer() {
    sql(QStringLiteral("DELETE FROM MovimientoInventario_A"));
    sql(QStringLiteral("DELETE FROM AjusteInventario"));
    sql(QStringLiteral("DELETE FROM ChequeoInventario"));
    sql(QStringLiteral("UPDATE Cantidades SET Cantidad = 10 WHERE idItem = 'A'"));
    sql(QStringLiteral("UPDATE Cantidades SET Cantidad = 5 WHERE idItem = 'B'"));
    sql(QStringLiteral("UPDATE Cantidades SET Cantidad = 83 WHERE idItem = 'C'"));
  }
  int cuenta(const QString& sqlCuenta) { return valor(sqlCuenta).toInt(); }
  // The stock and every count document and ledger row, in one comparable text.
  QString foto() {
    QSqlQuery q(db());
    q.exec(QStringLiteral("SELECT idItem, Cantidad FROM Cantidades ORDER BY idItem, idUnidad, idDeposito"));
    QString t;
    while (q.next()) t += q.value(0).toString() + QLatin1Char('=') + QString::number(q.value(1).toDouble()) + QLatin1Char(' ');
    t += QStringLiteral("ajustes=%1 chequeos=%2 movimientos=%3")
             .arg(cuenta(QStringLiteral("SELECT COUNT(*) FROM AjusteInventario")))
             .arg(cuenta(QStringLiteral("SELECT COUNT(*) FROM ChequeoInventario")))
             .arg(cuenta(QStringLiteral("SELECT COUNT(*) FROM MovimientoInventario_A")));
    return t;
  }

  ContextoAjusteSistema contexto_;
  std::shared_ptr<BitacoraConteo> bitacora_;
};
