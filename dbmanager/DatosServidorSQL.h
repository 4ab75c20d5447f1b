#pragma once
#include <QString>
#include <QtGlobal>

// What a connection to a MariaDB server is made of, before it becomes a
// connection string. Socket is for the server's own computer (maintenance as
// the system account); a workstation names Servidor and Puerto.
struct DatosServidorSQL {
  QString Servidor;
  quint16 Puerto = 3306;
  QString Socket;
  QString Login;
  QString Clave;
  QString BaseDatos;
};
