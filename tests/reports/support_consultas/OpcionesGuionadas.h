#pragma once
// The choice prompts of the report tests: each takes the next scripted
// answer (none: the default answer, 0 cancelled), and every question asked
// is kept with its title and options.
#include <QList>
#include <QString>
#include <QStringList>

#include <deque>

namespace consultas_prueba {

struct OpcionesGuionadas {
  static inline std::deque<qint32> respuestas;
  static inline qint32 porOmision = 0;
  struct Pregunta {
    QString titulo;
    QStringList opciones;
    qint32 predeterminada = 0;
  };
  static inline QList<Pregunta> preguntas;
  static qint32 Responder(bool, qint32 n, qint32 predeterminada, const QString& titulo, const QString& o1,
                          const QString& o2, const QString& o3, const QString& o4) {
    preguntas << Pregunta{titulo, QStringList{o1, o2, o3, o4}.mid(0, n), predeterminada};
    if (respuestas.empty()) return porOmision;
    const qint32 r = respuestas.front();
    respuestas.pop_front();
    return r;
  }
  static void Limpiar() {
    respuestas.clear();
    preguntas.clear();
    porOmision = 0;
  }
};

}  // namespace consultas_prueba
