#pragma once
// A shop on each engine for goods lines read from and posted to the
// database: articles A (5 on hand in the main warehouse), B (of a
// department kept in lots, tax class 1), a composite KIT (PIEZA in boxes
// and A), KIT0 (component rows, but not composite) and O'BRIEN. The tax
// engine has the general tax of 12 % alone.
#include <gtest/gtest.h>

#include <QSqlQuery>

#include "DocumentoEntradaSalida.h"
#include "PruebaItems.h"
#include "RegistroServicios.h"
#include "ServicioPrestado.h"
#include "ServiciosSeguridad.h"
#include "entradas/PosteoEntradaSalida.h"
#include "mercancia/ConsultasMercanciaDB.h"
#include "mercancia/clsRenglonESInventario.h"


inline Monto Mdb(const char* t) { return *Monto::leerInvariante(QString::fromLatin1(t)); }

class SeguridadMuda : public ServiciosSeguridad {
 public:
  bool RegistrarEvento(qint32, const QString&, const QString&, qint32, const QString&, qint32, clsDB*,
                       const QString&) override {
    return true;
  }
};

inline std::shared_ptr<clsImpuesto> impuestoGeneral() {
  auto m = std::make_shared<clsImpuesto>();
  FilaImpuesto f;
  f.idImpuesto = QStringLiteral("IVA");
  f.siglas = QStringLiteral("IVA");
  f.alicuota = *TasaImpuesto::leerInvariante(u"0.12");
  m->Inicializar({f});
  return m;
}

class PruebaMercanciaDB : public PruebaItems {
 protected:
  void SetUp() override {
    PruebaItems::SetUp();
    if (IsSkipped() || HasFatalFailure()) return;
    PrestarServicio<ServiciosSeguridad>(&seguridad_);
    departamento(QStringLiteral("LOTES"));
    sql(QStringLiteral("UPDATE Departamentos SET AplicaCapas = 1, AplicaCapasPerecedero = 1 WHERE idDepartamento = "
                       "'LOTES'"));
    for (const char* i : {"A", "B", "PIEZA"}) item(QString::fromLatin1(i));
    sql(QStringLiteral("INSERT INTO Items (idItem, Descripcion) VALUES ('O''BRIEN', 'ITEM O''BRIEN')"));
    item(QStringLiteral("KIT"), 1);
    item(QStringLiteral("KIT0"));
    sql(QStringLiteral("UPDATE Items SET idDepartamento = 'LOTES', ClaseI = 1 WHERE idItem = 'B'"));
    sql(QStringLiteral("UPDATE Items SET Descripcion = NULL WHERE idItem = 'PIEZA'"));
    for (const char* i : {"A", "B", "KIT", "KIT0"}) unidad(QString::fromLatin1(i), QStringLiteral("UND"), true);
    unidad(QStringLiteral("PIEZA"), QStringLiteral("CJ"), true);
    unidad(QStringLiteral("PIEZA"), QStringLiteral("UND"), false);
    sql(QStringLiteral("INSERT INTO ItemCompuestoDetalle (idItem, idRenglon, Cant) VALUES ('KIT', 'PIEZA', 2.5), "
                       "('KIT', 'A', 1), ('KIT0', 'A', 1)"));
    existencia(QStringLiteral("DEF"), QStringLiteral("PRINCIPAL"), QStringLiteral("A"), QStringLiteral("UND"),
               QStringLiteral("5"));
  }
  void TearDown() override {
    PrestarServicio<ServiciosSeguridad>(nullptr);
    PruebaItems::TearDown();
  }

  // A line of the main warehouse in unit UND.
  static DatosLineaMercancia linea(const char* item, const char* cant, const char* precio, const char* descuento,
                                   bool entra, const char* capa = "") {
    DatosLineaMercancia d;
    d.idItem = QString::fromLatin1(item);
    d.Descripcion = QStringLiteral("ITEM ") + d.idItem;
    d.Cant = Mdb(cant);
    d.idDeposito = QStringLiteral("PRINCIPAL");
    d.Unidad = QStringLiteral("UND");
    d.PrecioUnitario = Mdb(precio);
    d.Descuento = Mdb(descuento);
    d.Entrada = entra;
    d.Capa = QString::fromLatin1(capa);
    return d;
  }
  static PosteoEntradaSalida::Entorno entorno(std::function<bool(const QString&)> antesDe = {}) {
    PosteoEntradaSalida::Entorno e;
    e.Contexto.Inventario = e.Contexto.Compania = e.Contexto.Sede = QStringLiteral("DEF");
    e.Contexto.Usuario = QStringLiteral("ALMACEN");
    e.Estacion = QStringLiteral("WS1");
    e.Ahora = [] { return QDateTime(QDate(2026, 3, 14), QTime(10, 30)); };
    e.AntesDe = std::move(antesDe);
    e.RefrescarCostoPromedio = [](clsDB&, const QString&, const QString&, QString&) { return true; };
    return e;
  }
  // Posts the collection's document on db; false with the reason.
  static bool postear(clsDB& db, clsRenglonESInventario& c, bool entrada, QString& error,
                      std::function<bool(const QString&)> antesDe = {}) {
    DocumentoEntradaSalida encabezado;
    encabezado.EsEntrada = entrada;
    encabezado.TipoEntrada = 1;
    encabezado.idProveedor = QStringLiteral("P01");
    DocumentoEntradaSalida d = c.DocumentoParaPosteo(encabezado);
    PosteoEntradaSalida posteo(entorno(std::move(antesDe)));
    QString numero;
    return posteo.ValidarEntradaSalidaInventario(d, nullptr, db, numero, error);
  }
  double stock(const char* item, const char* capa = "DEF") {
    return valor(QStringLiteral("SELECT Cantidad FROM Cantidades WHERE Inv = 'DEF' AND idDeposito = 'PRINCIPAL' AND "
                                "idItem = '%1' AND ItemCapaCodigo = '%2'")
                     .arg(QString::fromLatin1(item), QString::fromLatin1(capa)))
        .toString()
        .toDouble();
  }

  SeguridadMuda seguridad_;
};
