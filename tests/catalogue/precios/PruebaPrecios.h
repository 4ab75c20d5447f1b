#pragma once
// Price lists, items with a unit and cost layers, and stored prices on a
// fresh database made from the shipped scripts, on each engine; the server's
// clock, the rights, the supervisor who authorises and the event log are the
// test's.
#include <gtest/gtest.h>

#include <QDate>
#include <QDateTime>
#include <QSqlError>
#include <QSqlQuery>
#include <QVariant>

#include <optional>
#include <vector>

#include "PruebaCatalogo.h"
#include "UnidadesDePrueba.h"
#include "ServiciosCompania.h"
#include "clsDB.h"
#include "numeros/Monto.h"

inline Monto M(const char* texto) { return *Monto::leerInvariante(QString::fromLatin1(texto)); }

// Rights as given, a supervisor who holds every right the user lacks when
// the prompt is allowed, the server's date and the events written.
class SeguridadDePrecios : public SeguridadConcedida {
 public:
  struct Evento {
    qint32 tipo;
    QString nombreCorto;
    QString descripcion;
    QString autorizadoPor;
  };
  QDateTime ahora = QDateTime(QDate(2024, 1, 15), QTime(10, 30));
  QString supervisor;  // empty: nobody authorises
  std::vector<Evento> eventos;
  std::vector<qint32> pedidos;  // rights asked with the authorisation prompt

  bool VerificarPermiso(qint32 permiso, const QString& u, const QString& m, bool permitirAutorizacion, bool n,
                        QString* autorizadoPor = nullptr) override {
    if (autorizadoPor) autorizadoPor->clear();
    if (SeguridadConcedida::VerificarPermiso(permiso, u, m, permitirAutorizacion, n)) return true;
    if (!permitirAutorizacion) return false;
    pedidos.push_back(permiso);
    if (supervisor.isEmpty()) return false;
    if (autorizadoPor) *autorizadoPor = supervisor;
    return true;
  }
  QDateTime FechaHoraServidor(bool) override { return ahora; }
  bool RegistrarEvento(qint32 tipo, const QString& nombreCorto, const QString& descripcion, qint32, const QString&,
                       qint32, clsDB*, const QString& autorizadoPor) override {
    eventos.push_back({tipo, nombreCorto, descripcion, autorizadoPor});
    return true;
  }
};

class CompaniaDePrecios : public ServiciosCompania {
 public:
  typeDatosCompania DatosCompania() const override {
    typeDatosCompania d;
    d.Inv = QStringLiteral("DEF");
    return d;
  }
};

// GCC warns of every member a designated initializer leaves to its default,
// which is the point of writing only what a case changes.
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"

// One list as the test writes it; what it leaves out takes the table's
// defaults.
struct ListaDePrueba {
  QString id;
  int orden = 1;
  bool siempre = true;
  bool porFecha = false;
  QDate desde, hasta;
  bool porDia = false;
  QList<int> dias;  // 1 Monday .. 7 Sunday
  bool virtual_ = false;
  QString basadoEn;
  int vTipo = 0;
  const char* vFactor = "0";
  const char* valorCero = "0";
  bool comoDescuento = false;
  bool automatico = false;
  std::optional<bool> huerfano;  // Null when not given
  const char* margen = "0";
  int modo = 0;
  const char* redondearA = "0";
  const char* sugerirDescuento = "0";
  bool protegida = false;
  int precision = 4;
};

class PruebaPrecios : public PruebaCatalogo {
 protected:
  void SetUp() override {
    PruebaCatalogo::SetUp();
    if (IsSkipped() || HasFatalFailure()) return;
    PrestarServicio<ServiciosSeguridad>(&seguridadPrecios_);
    PrestarServicio<ServiciosCompania>(&compania_);
    ASSERT_TRUE(asegurarUnidadDePrueba(db(), QStringLiteral("UND")));
  }
  void TearDown() override {
    RegistroServicios::Retirar<ServiciosCompania>();
    PruebaCatalogo::TearDown();
  }

  void lista(const ListaDePrueba& l) {
    static const char* const dias[] = {"DiaSemanaLunes",  "DiaSemanaMartes", "DiaSemanaMiercoles", "DiaSemanaJueves",
                                       "DiaSemanaViernes", "DiaSemanaSabado", "DiaSemanaDomingo"};
    QString columnas = QStringLiteral(
        "idLista, Descripcion, Orden, VigenteSiempre, VigentePorFecha, FechaDesde, FechaHasta, VigentePorDiaSemana, "
        "Virtual, vBasadoEn, vTipo, vFactor, valorCero, ComoDescuento, Automatico, CalcularHuerfano, "
        "PorcentajeUtilidad, ModoCalculo, RedondearA, SugerirDescuento, Autorizacion, PrecisionDec");
    QVariantList v{l.id,
                   QStringLiteral("LISTA ") + l.id,
                   l.orden,
                   l.siempre ? 1 : 0,
                   l.porFecha ? 1 : 0,
                   l.desde.isValid() ? QVariant(l.desde) : QVariant(QDate(2000, 1, 1)),
                   l.hasta.isValid() ? QVariant(l.hasta) : QVariant(QDate(2000, 1, 1)),
                   l.porDia ? 1 : 0,
                   l.virtual_ ? 1 : 0,
                   l.basadoEn.isEmpty() ? QVariant() : QVariant(l.basadoEn),
                   l.vTipo,
                   QVariant::fromValue(M(l.vFactor)),
                   QVariant::fromValue(M(l.valorCero)),
                   l.comoDescuento ? 1 : 0,
                   l.automatico ? 1 : 0,
                   l.huerfano ? QVariant(*l.huerfano ? 1 : 0) : QVariant(),
                   QVariant::fromValue(M(l.margen)),
                   l.modo,
                   QVariant::fromValue(M(l.redondearA)),
                   QVariant::fromValue(M(l.sugerirDescuento)),
                   l.protegida ? 1 : 0,
                   l.precision};
    for (int d : l.dias) {
      columnas += QStringLiteral(", ") + QLatin1String(dias[d - 1]);
      v << 1;
    }
    QString marcas;
    for (int i = 0; i < v.size(); ++i) marcas += i ? QStringLiteral(", ?") : QStringLiteral("?");
    ASSERT_TRUE(db_.EjecutarSQLParam(QStringLiteral("INSERT INTO ListaDePrecios (") + columnas +
                                         QStringLiteral(") VALUES (") + marcas + u')',
                                     nullptr, v, {.avisarError = false}))
        << db_.UltimoError().text().toStdString();
  }

  // An item with its principal unit UND in inventory DEF and one cost
  // layer per lot given.
  void articulo(const QString& id, const QList<std::pair<QString, const char*>>& capas = {{"DEF", "0"}},
                int clase = 0, bool exento = false, const QString& departamento = QStringLiteral("DEF")) {
    sql(QStringLiteral("INSERT INTO Items (idItem, Descripcion, idMarca, idDepartamento, ClaseI, Exento) VALUES "
                       "('%1', 'ITEM %1', 'DEF', '%2', %3, %4)")
            .arg(id, departamento)
            .arg(clase)
            .arg(exento ? 1 : 0));
    sql(QStringLiteral("INSERT INTO ItemsUnidades (idItem, idUnidad, EsPrincipal) VALUES ('%1', 'UND', 1)").arg(id));
    sql(QStringLiteral("INSERT INTO ItemsUnidadesInv (Inv, idItem, idUnidad) VALUES ('DEF', '%1', 'UND')").arg(id));
    for (const auto& [capa, costo] : capas)
      sql(QStringLiteral("INSERT INTO ItemsUnidadesInvCapas (Inv, idItem, idUnidad, ItemCapaCodigo, CostoActual) "
                         "VALUES ('DEF', '%1', 'UND', '%2', %3)")
              .arg(id, capa, QString::fromLatin1(costo)));
  }

  void precio(const QString& lista, const QString& item, const char* monto, const QString& capa = QStringLiteral("DEF"),
              bool exento = false) {
    sql(QStringLiteral("INSERT INTO Precios (Inv, idLista, idItem, idUnidad, ItemCapaCodigo, Precio, Exento, Fijo) "
                       "VALUES ('DEF', '%1', '%2', 'UND', '%3', %4, %5, 1)")
            .arg(lista, item, capa, QString::fromLatin1(monto))
            .arg(exento ? 1 : 0));
  }

  // The shipped rate table holding one active rate for each class given; a
  // class left out has no tax.
  void impuestos(const QList<std::pair<int, const char*>>& clases) {
    sql(QStringLiteral("DELETE FROM Impuestos"));
    for (const auto& [clase, alicuota] : clases)
      sql(QStringLiteral("INSERT INTO Impuestos (idImpuesto, Siglas, Alicuota, IndiceClase, Activo) VALUES "
                         "('IVA_C%1', 'IVA', %2, %1, 1)")
              .arg(clase)
              .arg(QString::fromLatin1(alicuota)));
  }

  SeguridadDePrecios seguridadPrecios_;
  CompaniaDePrecios compania_;
};
