#pragma once
// The goods shop (PruebaTiendaMercancia) for goods lines read from and
// posted to the database: articles A (5 on hand in the main warehouse), B (of a
// department kept in lots, tax class 1), a composite KIT (PIEZA in boxes
// and A), KIT0 (component rows, but not composite) and O'BRIEN. The tax
// engine has the general tax of 12 % alone.
#include <gtest/gtest.h>

#include <QSqlQuery>

#include "DocumentoEntradaSalida.h"
#include "PruebaTiendaMercancia.h"
#include "mercancia/ConsultasMercanciaDB.h"
#include "mercancia/clsRenglonESInventario.h"

class PruebaMercanciaDB : public PruebaTiendaMercancia {
 protected:
  void SetUp() override {
    PruebaTiendaMercancia::SetUp();
    if (IsSkipped() || HasFatalFailure()) return;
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
    existenciaPrincipal("A", "5");
  }

  // A line of the main warehouse in unit UND.
  static DatosLineaMercancia linea(const char* item, const char* cant, const char* precio, const char* descuento,
                                   bool entra, const char* capa = "") {
    DatosLineaMercancia d;
    d.idItem = QString::fromLatin1(item);
    d.Descripcion = QStringLiteral("ITEM ") + d.idItem;
    d.Cant = Mp(cant);
    d.idDeposito = QStringLiteral("PRINCIPAL");
    d.Unidad = QStringLiteral("UND");
    d.PrecioUnitario = Mp(precio);
    d.Descuento = Mp(descuento);
    d.Entrada = entra;
    d.Capa = QString::fromLatin1(capa);
    return d;
  }
  static PosteoEntradaSalida::Entorno entorno(std::function<bool(const QString&)> antesDe = {}) {
    PosteoEntradaSalida::Entorno e = entornoPosteo(std::move(antesDe));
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
};
