#pragma once
#include <QString>
#include <memory>

#include "imei/DireccionRegistroIMEI.h"

class clsZelInternet;

// The check of a phone's IMEI against the public registry of reported
// phones (Colombia): the registry's captcha, typed by the user, then the
// query, and the verdict read from the page. Only holders of right 26162
// (or whoever a supervisor authorises) reach the registry, whatever way
// they come in: every query checks it unless this object already did.
// A phone is named stolen, and the event log told so, only on a verdict
// the page states where verdicts are written.
class ConsultaIMEI {
 public:
  static constexpr qint32 kPermiso = 26162;
  static constexpr qint32 kTipoEvento = 49;
  static inline const QString kRutaCaptcha = QStringLiteral("ConsultaPublicaIMEI/jcaptcha");
  static inline const QString kRutaConsulta = QStringLiteral("ConsultaPublicaIMEI/Consulta");

  enum class Estado {
    SinPermiso,         // the right was refused: nothing was asked
    SinCaptcha,         // the captcha could not be fetched or was not answered
    FallaConsulta,      // the query failed or did not answer "200"
    CaptchaIncorrecto,  // the registry refused the typed captcha
    SinRespuesta,       // the page holds no verdict where verdicts are written
    Veredicto,          // a verdict
  };

  struct Resultado {
    Estado estado = Estado::FallaConsulta;
    QString veredicto;       // with the operator, as shown
    bool positivo = false;   // the phone is not reported
  };

  // `internet` null: an object of its own.
  explicit ConsultaIMEI(DireccionRegistroIMEI direccion = DireccionRegistroIMEI::Leer(),
                        std::shared_ptr<clsZelInternet> internet = nullptr);
  ~ConsultaIMEI();

  // Checks right 26162 (another user may authorise); remembered once held.
  bool Autorizar();
  bool Autorizado() const { return autorizado_; }

  // The whole check; the event is written for a stolen phone.
  Resultado Consultar(const QString& imei);

  // The query's path and encoded query for an IMEI and a typed captcha
  // (upper-cased here).
  static QString RutaConsulta(const QString& imei, const QString& captcha);
  // The verdict of an answer page.
  static Resultado LeerPagina(const QString& pagina);

 private:
  DireccionRegistroIMEI direccion_;
  std::shared_ptr<clsZelInternet> internet_;
  bool autorizado_ = false;
};
