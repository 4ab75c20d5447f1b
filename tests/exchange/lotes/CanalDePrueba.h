#pragma once
#include <QList>
#include <QMap>
#include <QSet>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>

#include "intercambio/DocumentoSolicitud.h"
#include "intercambio/ICanalSubidaLotes.h"

// A stand-in for the exchange client and its service: it remembers the lots
// the service holds (an availability question about one of them answers
// "already sent", and the answer's handler marks it), keeps the log and the
// lot-changed events, and fails the posts the test asks it to. Like the
// client, it hands out the document of its current request and posts that
// one.
class CanalDePrueba : public ICanalSubidaLotes {
 public:
  struct Envio {
    QString funcion;
    qint32 lote;
    QString etiqueta;
    // The document posted.
    QByteArray documento;
  };

  DocumentoSolicitud* IniciarSolicitud(const QString& funcion, qint32 lote) override {
    funcion_ = funcion;
    lote_ = lote;
    actual_.reset();
    if (fallaInicio) return nullptr;
    actual_ = std::make_unique<DocumentoSolicitud>();
    EncabezadoSolicitud e;
    e.funcion = funcion;
    e.lote = lote;
    actual_->IniciarDocumento(e);
    return actual_.get();
  }
  bool EnviarConsulta(const QString& etiqueta) override {
    envios << Envio{funcion_, lote_, etiqueta, actual_ ? actual_->Texto() : QByteArray()};
    if (antesDeResponder) antesDeResponder(funcion_, lote_);
    if (lotesQueFallan.contains(lote_)) return false;
    if (funcion_ == QStringLiteral("ACL_LoteDisponible_Inventario")) {
      if (recibidos.contains(lote_) && marcarEnviado) marcarEnviado(lote_);
      return true;
    }
    recibidos.insert(lote_);
    return true;
  }
  void NotificarEvento(const QString& texto) override { log << texto; }
  void LoteCambiado(qint32 lote) override { cambios << lote; }
  // The failing posts got no answer at all when `mudo`.
  bool SinRespuesta() const override { return mudo && lotesQueFallan.contains(lote_); }
  QString DireccionServicio() const override { return QStringLiteral("https://nube.example:8443"); }
  void Esperar(int ms) override {
    pausas << ms;
    if (alEsperar) alEsperar(ms);
  }

  bool mudo = false;
  QList<int> pausas;
  std::function<void(int)> alEsperar;

  int EnviosDe(const QString& funcion) const {
    int n = 0;
    for (const Envio& e : envios) n += e.funcion == funcion;
    return n;
  }

  QSet<qint32> lotesQueFallan;
  bool fallaInicio = false;
  // The availability answer's handler (what the client's answer window
  // runs for "already sent").
  std::function<bool(qint32)> marcarEnviado;
  // Called when a post reaches the service, before its answer.
  std::function<void(const QString&, qint32)> antesDeResponder;
  QSet<qint32> recibidos;
  QList<Envio> envios;
  QStringList log;
  QList<qint32> cambios;

 private:
  QString funcion_;
  qint32 lote_ = -1;
  std::unique_ptr<DocumentoSolicitud> actual_;
};
