// Document numbers from the shipped series of the default company: what
// each kind of series hands out and leaves as the next number, the control
// numbers, the questions asked before the posting, and two stations taking
// numbers at once, on each engine.
#include <gtest/gtest.h>

#include <QSqlError>
#include <QSqlQuery>

#include <algorithm>
#include <functional>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "EsquemaDePrueba.h"
#include "EstacionEnHilo.h"
#include "ServicioPrestado.h"
#include "ServiciosBusquedaFichas.h"
#include "correlativos/IPedirCorrelativo.h"
#include "numeracion/SeriesCorrelativo.h"

namespace {

// The number prompt: answers as scripted and notes what it was shown.
class PedirCorrelativoGuionado : public IPedirCorrelativo {
 public:
  bool aceptar = true;
  qint32 numero = 0;
  QString prefijo;
  qint32 control = 0;
  QString prefijoControl;
  std::vector<DatosPedirCorrelativo> vistos;
  bool PedirCorrelativo(DatosPedirCorrelativo& d) override {
    vistos.push_back(d);
    if (!aceptar) return false;
    if (d.NumeroHabilitado) {
      d.Numero = numero;
      d.Prefijo = prefijo;
    }
    if (d.ControlHabilitado) {
      d.NumeroControl = control;
      d.PrefijoControl = prefijoControl;
    }
    return true;
  }
};

// The series pick: notes the request and answers the scripted series.
class ElegirSerieGuionado : public ServiciosBusquedaFichas {
 public:
  QString serie;
  std::vector<PeticionElemento> peticiones;
  bool FormPedirElemento(const PeticionElemento& p, QString& codigo) override {
    peticiones.push_back(p);
    codigo = serie;
    return !serie.isEmpty();
  }
};

class SeriesCorrelativoPrueba : public PruebaConEsquema {
 protected:
  void SetUp() override {
    PruebaConEsquema::SetUp();
    if (IsSkipped() || HasFatalFailure()) return;
    PrestarServicio<IPedirCorrelativo>(&prompt_);
    PrestarServicio<ServiciosBusquedaFichas>(&series_);
  }
  void TearDown() override {
    RegistroServicios::Retirar<IPedirCorrelativo>();
    RegistroServicios::Retirar<ServiciosBusquedaFichas>();
    PruebaConEsquema::TearDown();
  }
  void sql(const QString& s) {
    QSqlQuery q(db());
    ASSERT_TRUE(q.exec(s)) << s.toStdString() << ": " << q.lastError().text().toStdString();
  }
  QVariant valor(const QString& s) {
    QSqlQuery q(db());
    EXPECT_TRUE(q.exec(s) && q.next()) << s.toStdString();
    return q.value(0);
  }
  qint32 siguiente(int tipo, const char* serie = "DEF") {
    return valor(QStringLiteral("SELECT Correlativo FROM Correlativo WHERE idDocumento = %1 AND idCompania = 'DEF' "
                                "AND idSedeCompania = 'DEF' AND Serie = '%2'")
                     .arg(tipo)
                     .arg(QLatin1String(serie)))
        .toInt();
  }
  qint32 siguienteControl() {
    return valor(QStringLiteral("SELECT Correlativo FROM Correlativo WHERE idDocumento = 11 AND idCompania = 'DEF'"))
        .toInt();
  }
  static PedidoCorrelativo pedido(qint32 tipo) {
    PedidoCorrelativo p;
    p.idDocumento = tipo;
    p.idCompania = QStringLiteral("DEF");
    p.idSedeCompania = QStringLiteral("DEF");
    return p;
  }
  // Prepares and takes one number in a transaction of its own.
  bool numerar(PedidoCorrelativo p, NumeroCorrelativo& n, QString* motivo = nullptr) {
    SeriesCorrelativo s(db_);
    QString m;
    if (!s.PrepararCorrelativo(p, m)) {
      if (motivo) *motivo = m;
      return false;
    }
    EXPECT_TRUE(db_.vBeginTrans());
    const bool ok = s.ObtenerCorrelativo(p, n, m);
    if (ok)
      EXPECT_TRUE(db_.vCommitTrans(false));
    else
      db_.vRollBackTrans();
    if (motivo) *motivo = m;
    return ok;
  }

  // Two stations at once, each taking `porEstacion` numbers for the
  // request `ajustar` makes of its own (station 0 or 1), each prepared and
  // taken in a transaction of its own.
  struct Tandas {
    std::vector<NumeroCorrelativo> dados[2];
    QString errores[2];
  };
  Tandas DosEstacionesALaVez(int porEstacion, const std::function<void(int, PedidoCorrelativo&)>& ajustar = {}) {
    Tandas t;
    EstacionesALaVez(base(), 2, [&](int i, clsDB& d) {
      SeriesCorrelativo s(d);
      for (int k = 0; k < porEstacion; ++k) {
        PedidoCorrelativo p = pedido(0);
        if (ajustar) ajustar(i, p);
        QString m;
        NumeroCorrelativo n;
        if (!s.PrepararCorrelativo(p, m) || !d.vBeginTrans()) {
          t.errores[i] = m + d.UltimoError().text();
          break;
        }
        if (!s.ObtenerCorrelativo(p, n, m) || !d.vCommitTrans(false)) {
          t.errores[i] = m + d.UltimoError().text();
          d.vRollBackTrans();
          break;
        }
        t.dados[i].push_back(n);
      }
    });
    return t;
  }
  // The numbers are 1 to `cuantos`, none given twice or skipped.
  static void Seguidos(std::vector<qint32> numeros, size_t cuantos) {
    std::sort(numeros.begin(), numeros.end());
    ASSERT_EQ(numeros.size(), cuantos);
    for (size_t k = 0; k < numeros.size(); ++k) EXPECT_EQ(numeros[k], qint32(k + 1)) << "given twice or skipped";
  }
  static std::vector<qint32> De(const std::vector<NumeroCorrelativo>& a, const std::vector<NumeroCorrelativo>& b,
                                qint32 NumeroCorrelativo::*campo) {
    std::vector<qint32> r;
    for (const auto* lista : {&a, &b})
      for (const NumeroCorrelativo& n : *lista) r.push_back(n.*campo);
    return r;
  }

  PedirCorrelativoGuionado prompt_;
  ElegirSerieGuionado series_;
};

TEST_P(SeriesCorrelativoPrueba, UnaSerieAutomaticaDaNumerosSeguidosYSuControl) {
  // Invoices need a control number; the shipped control sequence numbers
  // by itself.
  NumeroCorrelativo a, b;
  ASSERT_TRUE(numerar(pedido(0), a));
  ASSERT_TRUE(numerar(pedido(0), b));
  EXPECT_EQ(a.Numero, 1);
  EXPECT_EQ(b.Numero, 2);
  EXPECT_TRUE(a.RequiereControl);
  EXPECT_EQ(a.NumeroControl, 1);
  EXPECT_EQ(b.NumeroControl, 2);
  EXPECT_EQ(siguiente(0), 3);
  EXPECT_EQ(siguienteControl(), 3);
  EXPECT_TRUE(prompt_.vistos.empty());
  EXPECT_TRUE(series_.peticiones.empty()) << "a branch with only the default series was asked for one";

  // A delivery note takes no control number and leaves the sequence alone.
  NumeroCorrelativo nota;
  ASSERT_TRUE(numerar(pedido(1), nota));
  EXPECT_EQ(nota.Numero, 1);
  EXPECT_FALSE(nota.RequiereControl);
  EXPECT_EQ(siguienteControl(), 3);
}

TEST_P(SeriesCorrelativoPrueba, UnNumeroDadoOTecleadoDejaLaSerieEnElSiguiente) {
  PedidoCorrelativo dado = pedido(0);
  dado.NumeroDado = true;
  dado.Numero = 500;
  NumeroCorrelativo n;
  ASSERT_TRUE(numerar(dado, n));
  EXPECT_EQ(n.Numero, 500);
  EXPECT_EQ(siguiente(0), 501);
  EXPECT_EQ(siguienteControl(), 1) << "a number issued elsewhere took a control number";

  sql(QStringLiteral("UPDATE Correlativo SET Manual = 1, Prefijo = 'A-' WHERE idDocumento = 4"));
  prompt_.numero = 77;
  prompt_.prefijo = QStringLiteral("  ");
  ASSERT_TRUE(numerar(pedido(4), n));
  ASSERT_EQ(prompt_.vistos.size(), 1u);
  EXPECT_TRUE(prompt_.vistos[0].NumeroHabilitado);
  EXPECT_EQ(prompt_.vistos[0].Numero, 1) << "the series' next number is proposed";
  EXPECT_EQ(prompt_.vistos[0].Prefijo, QStringLiteral("A-"));
  EXPECT_FALSE(prompt_.vistos[0].ControlHabilitado) << "an automatic control sequence was asked for";
  EXPECT_EQ(n.Numero, 77);
  EXPECT_EQ(siguiente(4), 78);
  EXPECT_TRUE(valor(QStringLiteral("SELECT Prefijo FROM Correlativo WHERE idDocumento = 4")).isNull())
      << "an empty typed prefix is stored as no prefix";
  EXPECT_EQ(n.NumeroControl, 1);
  EXPECT_EQ(siguienteControl(), 2);
}

TEST_P(SeriesCorrelativoPrueba, CadaAvanceDeLaSerieCambiaSuVersionDeFila) {
  // The numbering card saves over the row it loaded only while its
  // version is the same: every way a posting moves a series must change
  // it, or the card writes an older number back over the posting's.
  auto version = [&](int tipo) {
    return valor(QStringLiteral("SELECT RWVS FROM Correlativo WHERE idDocumento = %1 AND idCompania = 'DEF' AND "
                                "Serie = 'DEF'")
                     .arg(tipo))
        .toInt();
  };
  auto versionControl = [&] {
    return valor(QStringLiteral("SELECT RWVS FROM Correlativo WHERE idDocumento = 11 AND idCompania = 'DEF'")).toInt();
  };
  sql(QStringLiteral("UPDATE Correlativo SET Manual = 1 WHERE idDocumento = 4"));
  prompt_.numero = 40;
  struct Caso {
    const char* nombre;
    qint32 tipo;
    bool dado;
    bool tomaControl;
  };
  const Caso casos[] = {{"automatic", 0, false, true}, {"given", 0, true, false}, {"typed", 4, false, false}};
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    const int serie = version(c.tipo);
    const int control = versionControl();
    PedidoCorrelativo p = pedido(c.tipo);
    p.NumeroDado = c.dado;
    p.Numero = 900;
    NumeroCorrelativo n;
    ASSERT_TRUE(numerar(p, n));
    EXPECT_GT(version(c.tipo), serie);
    if (c.tomaControl) {
      EXPECT_GT(versionControl(), control) << "the control sequence moved unseen";
    }
  }
}

TEST_P(SeriesCorrelativoPrueba, ElControlNuloSeExigeSalvoQueNoApliqueYUnaCompaniaSinSecuenciaLoPide) {
  sql(QStringLiteral("UPDATE Correlativo SET RequiereControl = NULL WHERE idDocumento = 2"));
  PedidoCorrelativo sin = pedido(2);
  sin.SinControl = true;
  NumeroCorrelativo n;
  ASSERT_TRUE(numerar(sin, n));
  EXPECT_FALSE(n.RequiereControl);
  ASSERT_TRUE(numerar(pedido(2), n));
  EXPECT_TRUE(n.RequiereControl);
  EXPECT_EQ(n.NumeroControl, 1);

  // Without a control sequence the number is typed: proposed as 1 with
  // "00-"; the series' own number stays automatic.
  sql(QStringLiteral("DELETE FROM Correlativo WHERE idDocumento = 11"));
  SeriesCorrelativo s(db_);
  qint32 sig = 0;
  QString pre;
  bool manual = false;
  EXPECT_FALSE(s.LeerNumeroControl(QStringLiteral("DEF"), sig, pre, manual));
  EXPECT_EQ(sig, 1);
  EXPECT_EQ(pre, QStringLiteral("00-"));
  EXPECT_TRUE(manual);
  prompt_.control = 40;
  prompt_.prefijoControl = QStringLiteral("00-");
  ASSERT_TRUE(numerar(pedido(0), n));
  ASSERT_EQ(prompt_.vistos.size(), 1u);
  EXPECT_FALSE(prompt_.vistos[0].NumeroHabilitado);
  EXPECT_TRUE(prompt_.vistos[0].ControlHabilitado);
  EXPECT_EQ(prompt_.vistos[0].NumeroControl, 1);
  EXPECT_EQ(n.Numero, 1);
  EXPECT_EQ(n.NumeroControl, 40);
  EXPECT_EQ(siguiente(0), 2);

  // Cancelling the prompt takes no number.
  prompt_.aceptar = false;
  QString motivo;
  EXPECT_FALSE(numerar(pedido(0), n, &motivo));
  EXPECT_TRUE(motivo.isEmpty());
  EXPECT_EQ(siguiente(0), 2);
}

TEST_P(SeriesCorrelativoPrueba, LaSerieSeEligeEnLaSedeYUnaQueFaltaNoDaNumero) {
  sql(QStringLiteral("INSERT INTO Correlativo (idDocumento, idCompania, idSedeCompania, Serie, Correlativo, Manual, "
                     "RequiereControl) VALUES (0, 'DEF', 'DEF', 'B', 900, 0, 0)"));
  series_.serie = QStringLiteral("B");
  NumeroCorrelativo n;
  ASSERT_TRUE(numerar(pedido(0), n));
  ASSERT_EQ(series_.peticiones.size(), 1u);
  EXPECT_EQ(series_.peticiones[0].codigoInicial, QStringLiteral("DEF"));
  EXPECT_EQ(n.Serie, QStringLiteral("B"));
  EXPECT_EQ(n.Numero, 900);
  EXPECT_FALSE(n.RequiereControl);
  EXPECT_EQ(siguiente(0, "B"), 901);
  EXPECT_EQ(siguiente(0), 1);

  // A series picked that has no row for the branch.
  series_.serie = QStringLiteral("Z");
  QString motivo;
  EXPECT_FALSE(numerar(pedido(0), n, &motivo));
  EXPECT_FALSE(motivo.isEmpty());
  // The pick cancelled.
  series_.serie.clear();
  EXPECT_FALSE(numerar(pedido(0), n, &motivo));
  EXPECT_TRUE(motivo.isEmpty());
}

// A Dominican shop's invoices: the series kept for a taxpayer type number
// that type's customers without a question, the others the series for
// every customer; several kept for one type are offered alone, and a
// series of other customers typed in the prompt numbers nothing.
TEST_P(SeriesCorrelativoPrueba, LaSerieSigueAlTipoDeContribuyenteDelCliente) {
  sql(QStringLiteral("INSERT INTO Correlativo (idDocumento, idCompania, idSedeCompania, Serie, Prefijo, Correlativo, "
                     "Manual, RequiereControl, TipoCliente) VALUES (0, 'DEF', 'DEF', 'B01', 'B01', 1, 0, 1, 1), "
                     "(0, 'DEF', 'DEF', 'B02', 'B02', 1, 0, 1, 0)"));
  struct Caso {
    std::optional<qint32> tipo;
    const char* serie;
    qint32 numero;
  };
  const Caso casos[] = {{1, "B01", 1}, {0, "B02", 1}, {1, "B01", 2},
                        // An exporter, and a document of no known customer:
                        // the series for every customer.
                        {2, "DEF", 1}, {std::nullopt, "DEF", 2}};
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.serie);
    PedidoCorrelativo p = pedido(0);
    p.TipoCliente = c.tipo;
    NumeroCorrelativo n;
    QString motivo;
    ASSERT_TRUE(numerar(p, n, &motivo)) << motivo.toStdString();
    EXPECT_EQ(n.Serie, QString::fromLatin1(c.serie));
    EXPECT_EQ(n.Numero, c.numero);
    EXPECT_EQ(n.ConPrefijo(), QString::fromLatin1(c.serie) == QLatin1String("DEF")
                                  ? QString::number(c.numero)
                                  : QString::fromLatin1(c.serie) + QString::number(c.numero));
    EXPECT_TRUE(n.RequiereControl);
  }
  EXPECT_TRUE(series_.peticiones.empty()) << "one series for each customer: nothing asked";
  // Every voucher takes the company's one control sequence.
  EXPECT_EQ(siguienteControl(), 6);

  // A second series for taxpayers (special regimes): the two are offered.
  sql(QStringLiteral("INSERT INTO Correlativo (idDocumento, idCompania, idSedeCompania, Serie, Correlativo, Manual, "
                     "RequiereControl, TipoCliente) VALUES (0, 'DEF', 'DEF', 'B14', 1, 0, 1, 1)"));
  series_.serie = QStringLiteral("B14");
  PedidoCorrelativo p = pedido(0);
  p.TipoCliente = 1;
  NumeroCorrelativo n;
  ASSERT_TRUE(numerar(p, n));
  ASSERT_EQ(series_.peticiones.size(), 1u);
  EXPECT_EQ(series_.peticiones[0].codigoInicial, QStringLiteral("B01"));
  EXPECT_TRUE(series_.peticiones[0].sqlLlenar.endsWith(QStringLiteral(" AND TipoCliente = 1")));
  EXPECT_EQ(n.Serie, QStringLiteral("B14"));
  // The final consumers' series typed for a taxpayer.
  series_.serie = QStringLiteral("B02");
  QString motivo;
  EXPECT_FALSE(numerar(p, n, &motivo));
  EXPECT_TRUE(motivo.contains(QStringLiteral("B02"))) << motivo.toStdString();
  EXPECT_EQ(siguiente(0, "B02"), 2);
}

// A branch whose series are all kept for some customers has none for the
// others: the document is refused with the reason, and nothing moves.
TEST_P(SeriesCorrelativoPrueba, SinSerieParaElClienteNoHayNumero) {
  sql(QStringLiteral("UPDATE Correlativo SET TipoCliente = 1 WHERE idDocumento = 0"));
  PedidoCorrelativo p = pedido(0);
  p.TipoCliente = 0;
  NumeroCorrelativo n;
  QString motivo;
  EXPECT_FALSE(numerar(p, n, &motivo));
  EXPECT_TRUE(motivo.startsWith(QStringLiteral("No hay una serie de correlativo"))) << motivo.toStdString();
  EXPECT_EQ(siguiente(0), 1);
  EXPECT_EQ(siguienteControl(), 1);
}

// Where every invoice carries a fiscal voucher (a Dominican NCF), a series
// whose prefix is none numbers nothing: the user is told before anything is
// asked and nothing moves; a prefix typed for a manual series must be a
// voucher's too, and a number a fiscal printer gave is its own.
TEST_P(SeriesCorrelativoPrueba, SinSerieDeComprobantesLaFacturaNoTomaNumero) {
  PedidoCorrelativo p = pedido(0);
  p.PaisComprobante = QStringLiteral("DO");
  NumeroCorrelativo n;
  QString motivo;
  EXPECT_FALSE(numerar(p, n, &motivo));
  EXPECT_TRUE(motivo.contains(QStringLiteral("\"Definir Correlativos\""))) << motivo.toStdString();
  EXPECT_TRUE(motivo.contains(QStringLiteral("serie DEF"))) << motivo.toStdString();
  EXPECT_TRUE(motivo.endsWith(QStringLiteral("antes de facturar."))) << motivo.toStdString();
  EXPECT_TRUE(prompt_.vistos.empty()) << "asked for a number it then refused";
  EXPECT_EQ(siguiente(0), 1);
  EXPECT_EQ(siguienteControl(), 1);

  struct Caso {
    const char* que;
    const char* prefijoGuardado;  // nullptr: none
    bool manual;
    const char* tecleado;
    bool numera;
  };
  const Caso casos[] = {
      {"the default series with a voucher prefix", "B02", false, "", true},
      {"a voucher prefix in small letters", "b02", false, "", true},
      {"an electronic voucher", "E32", false, "", true},
      {"a prefix that is no voucher", "A-", false, "", false},
      {"a voucher typed in a manual series", nullptr, true, "B02", true},
      {"no voucher typed in a manual series", "B02", true, "A-", false},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.que);
    sql(QStringLiteral("UPDATE Correlativo SET Correlativo = 1, Prefijo = %1, Manual = %2 WHERE idDocumento = 0")
            .arg(c.prefijoGuardado ? QStringLiteral("'%1'").arg(QLatin1String(c.prefijoGuardado))
                                   : QStringLiteral("NULL"))
            .arg(c.manual ? 1 : 0));
    prompt_.numero = 1;
    prompt_.prefijo = QString::fromLatin1(c.tecleado);
    const qint32 control = siguienteControl();
    EXPECT_EQ(numerar(p, n, &motivo), c.numera) << motivo.toStdString();
    EXPECT_EQ(siguiente(0), c.numera ? 2 : 1);
    EXPECT_EQ(siguienteControl(), c.numera ? control + 1 : control);
  }
  // Without a country that asks for vouchers any series numbers.
  sql(QStringLiteral("UPDATE Correlativo SET Correlativo = 1, Prefijo = NULL, Manual = 0"));
  ASSERT_TRUE(numerar(pedido(0), n, &motivo)) << motivo.toStdString();
  // A number a fiscal printer gave is its own.
  PedidoCorrelativo dado = p;
  dado.NumeroDado = true;
  dado.Numero = 700;
  ASSERT_TRUE(numerar(dado, n, &motivo)) << motivo.toStdString();
  EXPECT_EQ(siguiente(0), 701);
}

// A Dominican debit or credit note carries its NCF as an invoice does:
// beside the default series a voucher series numbers it without a
// question, several voucher series are offered with the first of them
// preselected and the default series never among them, a series kept for
// the customer's taxpayer type comes first, and with no voucher series the
// note is refused before anything moves, as the invoice is.
TEST_P(SeriesCorrelativoPrueba, UnaNotaDominicanaTomaSuSerieDeComprobantes) {
  struct Serie {
    const char* serie;
    const char* prefijo;
    const char* tipoCliente;  // "NULL": every customer
    bool manual;
  };
  struct Caso {
    const char* que;
    std::vector<Serie> series;  // beside the default series, no prefix
    std::optional<qint32> tipoCliente;
    const char* elegida;       // the user's pick when asked
    const char* numerada;      // nullptr: refused
    const char* ofrecidas;     // the series the prompt lists, "": not asked
  };
  const Caso casos[] = {
      {"only the default series", {}, 1, "", nullptr, ""},
      {"the voucher series the shop added for every customer", {{"B04", "B04", "NULL", false}}, 1, "", "B04", ""},
      {"two voucher series: the first preselected",
       {{"B04", "B04", "NULL", false}, {"E34", "E34", "NULL", false}}, 0, "E34", "E34", "'B04', 'E34'"},
      {"the default series typed in the prompt", {{"B04", "B04", "NULL", false}, {"E34", "E34", "NULL", false}}, 0,
       "DEF", nullptr, "'B04', 'E34'"},
      {"a manual series after the vouchers", {{"B04", "B04", "NULL", false}, {"A", nullptr, "NULL", true}}, 1, "B04",
       "B04", "'B04', 'A'"},
      {"the series kept for taxpayers", {{"B04", "B04", "NULL", false}, {"T04", "B04", "1", false}}, 1, "", "T04", ""},
      {"a prefix that is no voucher", {{"NC", "NC", "NULL", false}}, 0, "", nullptr, ""},
  };
  for (const qint32 tipo : {5, 6}) {
    for (const Caso& c : casos) {
      SCOPED_TRACE(std::to_string(tipo) + ": " + c.que);
      sql(QStringLiteral("DELETE FROM Correlativo WHERE idDocumento = %1 AND Serie <> 'DEF'").arg(tipo));
      sql(QStringLiteral("UPDATE Correlativo SET Correlativo = 1, Prefijo = NULL, Manual = 0 WHERE idDocumento = %1")
              .arg(tipo));
      for (const Serie& x : c.series)
        sql(QStringLiteral("INSERT INTO Correlativo (idDocumento, idCompania, idSedeCompania, Serie, Prefijo, "
                           "Correlativo, Manual, RequiereControl, TipoCliente) VALUES (%1, 'DEF', 'DEF', '%2', %3, 1, "
                           "%4, 1, %5)")
                .arg(tipo)
                .arg(QLatin1String(x.serie),
                     x.prefijo ? QStringLiteral("'%1'").arg(QLatin1String(x.prefijo)) : QStringLiteral("NULL"))
                .arg(x.manual ? 1 : 0)
                .arg(QLatin1String(x.tipoCliente)));
      series_.peticiones.clear();
      series_.serie = QString::fromLatin1(c.elegida);
      prompt_.vistos.clear();
      prompt_.numero = 1;
      prompt_.prefijo = QStringLiteral("B04");
      PedidoCorrelativo p = pedido(tipo);
      p.TipoCliente = c.tipoCliente;
      p.PaisComprobante = QStringLiteral("DO");
      const qint32 control = siguienteControl();
      NumeroCorrelativo n;
      QString motivo;
      const bool numera = numerar(p, n, &motivo);
      ASSERT_EQ(numera, c.numerada != nullptr) << motivo.toStdString();
      if (numera) {
        EXPECT_EQ(n.Serie, QString::fromLatin1(c.numerada));
        EXPECT_TRUE(n.ConPrefijo().startsWith(QStringLiteral("B04")) || n.ConPrefijo().startsWith(QStringLiteral("E34")))
            << n.ConPrefijo().toStdString();
        EXPECT_EQ(siguiente(tipo, c.numerada), 2);
        EXPECT_EQ(siguienteControl(), control + 1);
      } else {
        EXPECT_FALSE(motivo.isEmpty());
        if (!*c.ofrecidas) {
          EXPECT_TRUE(motivo.contains(QStringLiteral("\"Definir Correlativos\""))) << motivo.toStdString();
          // The refusal speaks of the note the shop was issuing.
          EXPECT_TRUE(motivo.endsWith(tipo == 5 ? QStringLiteral("antes de emitir la nota de débito.")
                                                : QStringLiteral("antes de emitir la nota de crédito.")))
              << motivo.toStdString();
          EXPECT_TRUE(prompt_.vistos.empty()) << "asked for a number it then refused";
        }
        EXPECT_EQ(siguienteControl(), control);
      }
      EXPECT_EQ(siguiente(tipo), 1) << "the default series numbered a note without its voucher";
      if (!*c.ofrecidas) {
        EXPECT_TRUE(series_.peticiones.empty());
        continue;
      }
      ASSERT_EQ(series_.peticiones.size(), 1u);
      const ServiciosBusquedaFichas::PeticionElemento& pe = series_.peticiones[0];
      const QString voucher = QString::fromLatin1(c.ofrecidas).section(u'\'', 1, 1);
      EXPECT_EQ(pe.codigoInicial, voucher);
      EXPECT_TRUE(pe.sqlLlenar.contains(QStringLiteral(" AND Serie IN (") + QString::fromLatin1(c.ofrecidas) + u')'))
          << pe.sqlLlenar.toStdString();
    }
  }
}

TEST_P(SeriesCorrelativoPrueba, UnaPosteoDeshechoDevuelveSuNumero) {
  SeriesCorrelativo s(db_);
  PedidoCorrelativo p = pedido(0);
  QString motivo;
  ASSERT_TRUE(s.PrepararCorrelativo(p, motivo));
  NumeroCorrelativo n;
  ASSERT_TRUE(db_.vBeginTrans());
  ASSERT_TRUE(s.ObtenerCorrelativo(p, n, motivo)) << motivo.toStdString();
  EXPECT_EQ(n.Numero, 1);
  db_.vRollBackTrans();
  ASSERT_TRUE(numerar(pedido(0), n));
  EXPECT_EQ(n.Numero, 1);
  EXPECT_EQ(n.NumeroControl, 1);

  // Unprepared requests are refused without touching the series.
  ASSERT_TRUE(db_.vBeginTrans());
  EXPECT_FALSE(s.ObtenerCorrelativo(pedido(0), n, motivo));
  db_.vRollBackTrans();
  EXPECT_EQ(siguiente(0), 2);
}

TEST_P(SeriesCorrelativoPrueba, DosEstacionesNuncaRecibenElMismoNumeroNiSaltanUno) {
  constexpr int kPorEstacion = 40;
  const Tandas t = DosEstacionesALaVez(kPorEstacion);
  EXPECT_TRUE(t.errores[0].isEmpty()) << t.errores[0].toStdString();
  EXPECT_TRUE(t.errores[1].isEmpty()) << t.errores[1].toStdString();
  Seguidos(De(t.dados[0], t.dados[1], &NumeroCorrelativo::Numero), 2u * kPorEstacion);
  Seguidos(De(t.dados[0], t.dados[1], &NumeroCorrelativo::NumeroControl), 2u * kPorEstacion);
  EXPECT_EQ(siguiente(0), 2 * kPorEstacion + 1);
}

// Two stations at once, one issuing tax-credit vouchers and the other
// final-consumer ones: each series gives every number once and in order,
// and the control sequence they share neither repeats nor skips one.
TEST_P(SeriesCorrelativoPrueba, DosEstacionesEnDosSeriesDelMismoDocumento) {
  sql(QStringLiteral("INSERT INTO Correlativo (idDocumento, idCompania, idSedeCompania, Serie, Correlativo, Manual, "
                     "RequiereControl, TipoCliente) VALUES (0, 'DEF', 'DEF', 'B01', 1, 0, 1, 1), "
                     "(0, 'DEF', 'DEF', 'B02', 1, 0, 1, 0)"));
  constexpr int kPorEstacion = 30;
  const Tandas t = DosEstacionesALaVez(kPorEstacion, [](int i, PedidoCorrelativo& p) { p.TipoCliente = i == 0 ? 1 : 0; });
  const char* serie[2] = {"B01", "B02"};
  for (int i = 0; i < 2; ++i) {
    SCOPED_TRACE(serie[i]);
    EXPECT_TRUE(t.errores[i].isEmpty()) << t.errores[i].toStdString();
    ASSERT_EQ(t.dados[i].size(), size_t(kPorEstacion));
    for (size_t k = 0; k < t.dados[i].size(); ++k) {
      EXPECT_EQ(t.dados[i][k].Serie, QLatin1String(serie[i]));
      EXPECT_EQ(t.dados[i][k].Numero, qint32(k + 1)) << "each series in its own order";
    }
  }
  Seguidos(De(t.dados[0], t.dados[1], &NumeroCorrelativo::NumeroControl), 2u * kPorEstacion);
  EXPECT_EQ(siguiente(0, "B01"), kPorEstacion + 1);
  EXPECT_EQ(siguiente(0, "B02"), kPorEstacion + 1);
  EXPECT_EQ(siguiente(0), 1);
}

}  // namespace

VELMORA_EN_CADA_MOTOR(SeriesCorrelativoPrueba);
