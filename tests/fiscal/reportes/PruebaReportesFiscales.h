/*
 * Gives the report tests a fiscal setup made of fakes, so they can check which commands go to a
 * printer without having one. The fixture registers a maker per printer type; each driver built
 * that way records its commands and, on release, copies them into vistos, where a test reads them
 * once the driver is gone. Dialogs are answered from queues, so a test loads its answers before it
 * calls the controller. SetUp lends the register and security fakes, and TearDown takes them back.
 */
#pragma once
#include <gtest/gtest.h>

#include <QDate>
#include <QString>
#include <QStringList>

#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <vector>

#include "../impresora/ImpresoraFiscalGrabadora.h"
#include "MensajesGuionados.h"
#include "ServicioPrestado.h"
#include "ServiciosCaja.h"
#include "ServiciosSeguridad.h"
#include "impresora/ControladorImpresoraFiscal.h"
#include "impresora/FabricaImpresorasFiscales.h"
#include "reportes/ICamposRespuestaFiscal.h"
#include "reportes/IDialogosReportesFiscales.h"
#include "reportestemp/clsTextoPlanoLongitudFija.h"

// The recording fake with the report commands written down with their
// arguments ("ReporteCierre(Z,0)"), each refusable or with its answer lost,
// and the Epson reply fields.
class ImpresoraReportesGrabadora : public ImpresoraFiscalGrabadora, public ICamposRespuestaFiscal {
 public:
  using ImpresoraFiscalGrabadora::ImpresoraFiscalGrabadora;
  using ImpresoraFiscalGrabadora::UltimoErrorString;
  using ImpresoraFiscalGrabadora::UltimoEstadoString;
  // The hook runs in the body of this destructor, while the members and the base are still alive,
  // so the callback can copy envios and the recorded calls out of a driver nobody can reach
  // afterwards.
  ~ImpresoraReportesGrabadora() override {
    if (alLiberarReportes) alLiberarReportes(*this);
  }
  std::function<void(const ImpresoraReportesGrabadora&)> alLiberarReportes;

  QStringList envios;
  std::set<QString> rechazar;  // operations the printer refuses
  std::set<QString> perder;    // operations whose answer is lost (the printer acted)
  QStringList campos;
  QString serialDNF = QStringLiteral("Z1B0001234");

  bool ReporteCierre(const QString& XZ, qint32 r) override {
    return enviar("ReporteCierre", QStringLiteral("%1,%2").arg(XZ).arg(r));
  }
  bool ReporteFiscalFecha(const QDateTime& d, const QDateTime& h, const QString& t) override {
    return enviar("ReporteFiscalFecha", d.date().toString(Qt::ISODate) + QLatin1Char(',') +
                                            h.date().toString(Qt::ISODate) + QLatin1Char(',') + t);
  }
  bool ReporteZRango(qint32 d, qint32 h, bool m) override {
    return enviar("ReporteZRango", QStringLiteral("%1,%2,%3").arg(d).arg(h).arg(m ? 1 : 0));
  }
  bool ImprimirDNF(const QString& t) override { return enviar("ImprimirDNF", t); }
  bool ImprimirCopiaDocumentoNumero(qint32 d, qint32 h, const QString& t) override {
    return enviar("ImprimirCopiaDocumentoNumero", QStringLiteral("%1,%2,%3").arg(d).arg(h).arg(t));
  }
  QString SerialImpresora() override { return serialDNF; }
  QString UltimoEstadoString(qint32) override { return estado_; }
  QString UltimoErrorString(qint32) override { return error_; }
  bool RespuestaPerdida() override { return perdida_; }
  // Succeeds once per lost answer: the first retry clears the loss and returns true, a second one
  // in a row returns false. It is written down as its own entry, so a retry can be told from a
  // repeated command.
  bool ReintentarUltimoEnvio() override {
    envios << QStringLiteral("Reintentar");
    const bool era = perdida_;
    perdida_ = false;
    return era;
  }
  // Fields count from 1, as n - 1 shows: with 14 fields, n = 4 reads campos.at(3), while 0 and 15
  // give an empty string.
  QString CampoRespuesta(qint32 n) override { return n >= 1 && n <= campos.size() ? campos.at(n - 1) : QString(); }

 private:
  // The command is written down before its fate is decided, so refused and lost ones appear in
  // envios too. An operation in both sets counts as lost, since perdida_ picks the error text.
  bool enviar(const char* op, const QString& args) {
    const QString n = QString::fromLatin1(op);
    envios << n + QLatin1Char('(') + args + QLatin1Char(')');
    perdida_ = perder.count(n) > 0;
    if (rechazar.count(n) || perdida_) {
      estado_ = QStringLiteral("Estado 0x04");
      error_ = perdida_ ? QStringLiteral("Sin respuesta") : QStringLiteral("Comando rechazado");
      return false;
    }
    return true;
  }
  bool perdida_ = false;
  QString estado_, error_;
};

// What one released driver saw.
struct ReporteVisto {
  // Filled by value from the maker's callback, so it stays valid after the driver is destroyed.
  qint32 tipo = 0;
  QStringList llamadas;  // the common contract's calls, in order
  QStringList envios;
  QString puerto;
};

// Scripted answers of the reports' dialogs; an unscripted one is a cancel.
class DialogosGuionados : public IDialogosReportesFiscales {
 public:
  std::deque<qint32> opciones;
  std::deque<qint32> numeros;
  // Not used up when read, unlike the two queues: the same range answers every call until a test
  // changes it.
  std::optional<std::pair<QDate, QDate>> fechas;
  QStringList preguntas;  // titles and prompts, in order
  std::vector<QStringList> textos;

  // Written down as "title [a|b] 3", the last number being the preselected option. This happens
  // before an answer is looked for, so cancelled questions count as well; 0 stands for the cancel.
  qint32 Opciones(const QString& titulo, const QStringList& ops, qint32 pre) override {
    preguntas << titulo + QStringLiteral(" [") + ops.join(QLatin1Char('|')) + QStringLiteral("] ") +
                     QString::number(pre);
    if (opciones.empty()) return 0;
    const qint32 r = opciones.front();
    opciones.pop_front();
    return r;
  }
  bool RangoFechas(const QString& titulo, QDate& d, QDate& h) override {
    preguntas << titulo;
    if (!fechas) return false;
    d = fechas->first;
    h = fechas->second;
    return true;
  }
  // The number in brackets is the value that came in, that is, the default offered, as in "Numero
  // Z HASTA: (6)". On a cancel valor keeps it.
  bool NumeroEntero(const QString& texto, qint32& valor) override {
    preguntas << texto + QStringLiteral(" (") + QString::number(valor) + QLatin1Char(')');
    if (numeros.empty()) return false;
    valor = numeros.front();
    numeros.pop_front();
    return true;
  }
  // Entry 0 is the title, entry 1 the number, and the lines of the text start at entry 2.
  bool MostrarTexto(clsTextoPlanoLongitudFija& t, const QString& titulo, qint32 numero) override {
    textos.push_back(QStringList{titulo, QString::number(numero)} + t.Lineas());
    return true;
  }
};

class CajaFalsa : public ServiciosCaja {
 public:
  // An empty optional means that the state of the register cannot be told.
  std::optional<bool> abierta = false;
  std::optional<bool> EstadoCaja(const QString&) override { return abierta; }
};

class SeguridadFalsa : public ServiciosSeguridad {
 public:
  std::set<qint32> concedidos;
  // Every right asked for, granted or not, in order.
  std::vector<qint32> pedidos;
  bool VerificarPermiso(qint32 p, const QString&, const QString&, bool, bool, QString*) override {
    pedidos.push_back(p);
    return concedidos.count(p) > 0;
  }
};

// Every printer type served by recording fakes over one fake printer; the
// register closed, no rights, scripted messages and dialogs.
class PruebaReportesFiscales : public ::testing::Test {
 protected:
  // -1 is left out on purpose: tests use it as a type for which no recording driver exists.
  static constexpr qint32 kTipos[] = {0, 1, 2, 3, 4, 5};

  void SetUp() override {
    PrestarServicio<ServiciosCaja>(&caja);
    PrestarServicio<ServiciosSeguridad>(&seguridad);
    for (qint32 t : kTipos)
      FabricaImpresorasFiscales::Registrar(t, [this, t]() -> std::unique_ptr<IImpresoraFiscal> {
        auto d = std::make_unique<ImpresoraReportesGrabadora>(papel);
        // An entry reaches vistos when the driver is destroyed, not when it sends, so finding one
        // there also shows that the controller let its driver go.
        d->alLiberarReportes = [this, t](const ImpresoraReportesGrabadora& g) {
          vistos.push_back({t, g.llamadas, g.envios, g.puerto});
        };
        // Read each time a driver is built, so a test can change preparar between two calls
        // without registering again.
        if (preparar) preparar(*d);
        return d;
      });
  }
  void TearDown() override {
    // The makers capture this fixture, so they are replaced by empty ones before it goes away. The
    // lent services are members of it and are withdrawn for the same reason.
    for (qint32 t : kTipos) FabricaImpresorasFiscales::Registrar(t, {});
    PrestarServicio<ServiciosCaja>(nullptr);
    PrestarServicio<ServiciosSeguridad>(nullptr);
  }

  std::unique_ptr<ControladorImpresoraFiscal> Controlador(qint32 tipo) {
    ConfiguracionImpresionFiscal cfg;
    cfg.Habilitada = true;
    cfg.Tipo = tipo;
    // Port 3 is what the logs and the drivers show as COM3.
    cfg.Puerto = 3;
    auto c = std::make_unique<ControladorImpresoraFiscal>(cfg);
    c->Tasas = {*TasaImpuesto::leerInvariante(QStringLiteral("0.16")),
                *TasaImpuesto::leerInvariante(QStringLiteral("0.08")),
                *TasaImpuesto::leerInvariante(QStringLiteral("0.125"))};
    c->EstablecerDialogosReportes(dialogos);
    return c;
  }

  // The texts of the message boxes shown, in order.
  QStringList Mensajes() const {
    QStringList r;
    for (const auto& p : mensajes.preguntas()) r << p.texto;
    return r;
  }

  CajaFalsa caja;
  SeguridadFalsa seguridad;
  std::shared_ptr<DialogosGuionados> dialogos = std::make_shared<DialogosGuionados>();
  std::shared_ptr<PapelFiscal> papel = std::make_shared<PapelFiscal>();
  std::function<void(ImpresoraReportesGrabadora&)> preparar;
  std::vector<ReporteVisto> vistos;
  MensajesGuionados mensajes;
};
