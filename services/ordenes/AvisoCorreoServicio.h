#pragma once
#include <QString>
#include <QStringList>
#include <QtGlobal>

// The mail that tells a customer of an order's new state, ready for the
// mail window: its recipient (a customer), subject and paragraphs. Values
// taken from the database are escaped, so a title or explanation holding
// markup shows as text.
struct AvisoCorreoServicio {
  QString idCliente;
  QString Asunto;
  // Each one is wrapped in <p> and </p> by the mail window.
  QStringList Parrafos;

  static AvisoCorreoServicio Armar(qint32 idOrden, const QString& idCliente, const QString& idPaciente,
                                   const QString& actor, const QString& titulo, const QString& explicacion);
};
