#pragma once
#include <QString>
#include <QtGlobal>

#include <functional>

#include "mercancia/PermisosMercancia.h"

class clsDB;

// Releases the serials of a posted goods exit: every record of those serial
// numbers of the same articles is removed, so they can be entered again.
// Asked once before the transaction; the event "DESER" is logged after the
// commit. Without the serial tables of this installation it is refused
// before any question.
class LiberacionSerialesSalida {
 public:
  static constexpr qint32 kPermisoLiberar = 301;

  explicit LiberacionSerialesSalida(clsDB& db,
                                    PermisosMercancia::Verificar permiso = PermisosMercancia::DelUsuarioActual())
      : db_(db), permiso_(std::move(permiso)) {}

  struct Resultado {
    bool ok = false;
    bool cancelado = false;
    qint32 liberados = 0;
    QString mensaje;
  };

  // confirmar: Yes or No, before anything is written; unset: yes.
  Resultado Liberar(qint32 idEgreso, const std::function<bool(const QString& pregunta)>& confirmar = {});

  static QString Pregunta();

 private:
  clsDB& db_;
  PermisosMercancia::Verificar permiso_;
};
