#pragma once
// A small shop for goods entries and exits, on each engine: article A with
// 5 units in the main warehouse, article B with no stock row yet, a
// size-pattern article T (6 units: cells S 3, M 2, L 1) and a service V. A
// recording security keeps the event log; the session's clock is fixed.
#include <gtest/gtest.h>

#include <QSqlQuery>
#include <QSqlRecord>

#include <vector>

#include "DocumentoEntradaSalida.h"
#include "PruebaItems.h"
#include "RegistroServicios.h"
#include "ServicioPrestado.h"
#include "ServiciosSeguridad.h"
#include "entradas/PosteoEntradaSalida.h"

class SeguridadRegistro : public ServiciosSeguridad {
 public:
  struct Evento {
    qint32 tipo;
    QString nombre;
    QString descripcion;
    qint32 codigo;
  };
  std::vector<Evento> eventos;
  bool RegistrarEvento(qint32 tipo, const QString& nombre, const QString& descripcion, qint32 codigo, const QString&,
                       qint32, clsDB*, const QString&) override {
    eventos.push_back({tipo, nombre, descripcion, codigo});
    return true;
  }
  QStringList nombres() const {
    QStringList n;
    for (const Evento& e : eventos) n << e.nombre;
    return n;
  }
};

class PruebaEntradas : public PruebaItems {
 protected:
  void SetUp() override {
    PruebaItems::SetUp();
    if (IsSkipped() || HasFatalFailure()) return;
    PrestarServicio<ServiciosSeguridad>(&seguridad_);
    sql(QStringLiteral("INSERT INTO CantidadesPatrones (idPatron, Titulo, Renglones, T01, T02, T03) "
                       "VALUES ('TALLAS', 'Tallas', 3, 'S', 'M', 'L')"));
    for (const char* i : {"A", "B", "T"}) item(QString::fromLatin1(i));
    item(QStringLiteral("V"), 2);
    sql(QStringLiteral("UPDATE Items SET idPatron = 'TALLAS' WHERE idItem = 'T'"));
    for (const char* i : {"A", "B", "T", "V"}) unidad(QString::fromLatin1(i), QStringLiteral("UND"), true);
    existencia(QStringLiteral("DEF"), QStringLiteral("PRINCIPAL"), QStringLiteral("A"), QStringLiteral("UND"),
               QStringLiteral("5"));
    existencia(QStringLiteral("DEF"), QStringLiteral("PRINCIPAL"), QStringLiteral("T"), QStringLiteral("UND"),
               QStringLiteral("6"));
    sql(QStringLiteral("UPDATE Cantidades SET C01 = 3, C02 = 2, C03 = 1 WHERE idItem = 'T'"));
  }
  void TearDown() override {
    PrestarServicio<ServiciosSeguridad>(nullptr);
    PruebaItems::TearDown();
  }

  PosteoEntradaSalida::Entorno entorno(std::function<bool(const QString&)> antesDe = {}) {
    PosteoEntradaSalida::Entorno e;
    e.Contexto.Inventario = e.Contexto.Compania = e.Contexto.Sede = QStringLiteral("DEF");
    e.Contexto.Usuario = QStringLiteral("ALMACEN");
    e.Contexto.LoteAbierto = [](const QString&, const QString&) { return 7; };
    e.Estacion = QStringLiteral("WS1");
    e.Ahora = [] { return QDateTime(QDate(2026, 3, 14), QTime(10, 30)); };
    e.AntesDe = std::move(antesDe);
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

  // On hand of a row of the main warehouse; -1 when there is none.
  double stock(const char* item) {
    const QVariant v = valor(QStringLiteral("SELECT Cantidad FROM Cantidades WHERE Inv = 'DEF' AND idDeposito = "
                                            "'PRINCIPAL' AND idItem = '%1' AND idUnidad = 'UND' AND "
                                            "ItemCapaCodigo = 'DEF'")
                                 .arg(QString::fromLatin1(item)));
    return v.isNull() ? -1 : v.toDouble();
  }
  // T's cells S, M, L on hand, as "3,2,1".
  QString celdasT() {
    QSqlQuery q(db());
    if (!q.exec(QStringLiteral("SELECT C01, C02, C03 FROM Cantidades WHERE idItem = 'T'")) || !q.next()) return {};
    return QStringLiteral("%1,%2,%3").arg(q.value(0).toInt()).arg(q.value(1).toInt()).arg(q.value(2).toInt());
  }
  // Every stock row, document and ledger row, in one comparable text.
  QString foto() {
    QString t;
    for (const char* consulta :
         {"SELECT idItem, Cantidad, C01, C02, C03 FROM Cantidades ORDER BY idItem, idUnidad, ItemCapaCodigo",
          "SELECT idIngreso, MovimientoRealizado, idMovProd FROM IngresoMercancia ORDER BY idIngreso",
          "SELECT idEgreso, MovimientoRealizado, idMovProd FROM EgresoMercancia ORDER BY idEgreso",
          "SELECT Tipo, idItem, Cant, Valido FROM MovimientoInventario_A ORDER BY idMovimientoInventario",
          "SELECT idMovimientoInventario, C01 FROM MovimientoInventario_Patrones_A ORDER BY idMovimientoInventario"}) {
      QSqlQuery q(db());
      EXPECT_TRUE(q.exec(QString::fromLatin1(consulta))) << consulta;
      while (q.next()) {
        for (int i = 0; i < q.record().count(); ++i) t += q.value(i).toString() + QLatin1Char('|');
        t += QLatin1Char(' ');
      }
      t += QStringLiteral("; ");
    }
    return t;
  }

  SeguridadRegistro seguridad_;
  // The items whose average cost was refreshed ("item@inv", "!" when
  // outside a transaction); the one whose refresh fails.
  QStringList costos_;
  QString fallarCosto_;
};
