#pragma once
// The web shop's orders on both engines: orders of web users linked to
// points, their cart lines, prices and reported payments, and other
// stations of the daily login (threads and child processes).
#include <QSqlDatabase>

#include <atomic>
#include <functional>

#include "PruebaServidorWeb.h"
#include "clsDB.h"

class PruebaPedidosVWEB : public PruebaServidorWeb {
 protected:
  void pedido(int id, int usuario, const char* monto = "0", bool finiquitado = false, bool anulado = false,
              bool procesado = false) {
    sql(QStringLiteral("INSERT INTO vwebCarritoPedidos (idPedido, idUsuarioWEB, MontoPredeterminadoAPagar, "
                       "Finiquitado, Anulado, Procesado) VALUES (?, ?, ?, ?, ?, ?)"),
        {id, usuario, monto, finiquitado ? 1 : 0, anulado ? 1 : 0, procesado ? 1 : 0});
  }
  // A point of the first company whose web user is `usuario`, with its
  // customer and customer branch (Null when empty).
  void puntoDe(const char* id, int usuario, const char* cliente = "", const char* sede = "",
               const char* descripcion = "Tienda") {
    punto(id, "C1", "S1", false, descripcion);
    sql(QStringLiteral("UPDATE Puntos SET idCliente = ?, idSede = ? WHERE idPunto = ?"),
        {*cliente ? QVariant(cliente) : QVariant(), *sede ? QVariant(sede) : QVariant(), id});
    sql(QStringLiteral("INSERT INTO PuntosUsuarioDNN (idPunto, idUsuario) VALUES (?, ?)"), {id, usuario});
  }
  void item(const char* id, const char* descripcion) {
    sql(QStringLiteral("INSERT INTO Items (idItem, Descripcion) VALUES (?, ?)"), {id, descripcion});
    sql(QStringLiteral("INSERT INTO ItemsUnidades (idItem, idUnidad, EsPrincipal) VALUES (?, 'DEF', 1)"), {id});
  }
  void precio(const char* inv, const char* itemId, const char* valor, const char* capa = "DEF") {
    sql(QStringLiteral("INSERT INTO Precios (Inv, idLista, idItem, idUnidad, ItemCapaCodigo, Precio) VALUES (?, "
                       "'DEF', ?, 'DEF', ?, ?)"),
        {inv, itemId, capa, valor});
  }
  void carrito(int id, int idPedido, const char* itemId, const char* cantidad) {
    sql(QStringLiteral("INSERT INTO vwebCarritoPedidosCarrito (idCarrito, idPedido, idItem, idUnidad, idLista, "
                       "Cantidad) VALUES (?, ?, ?, 'DEF', 'DEF', ?)"),
        {id, idPedido, itemId, cantidad});
  }
  // confirmado: 0, 1 or -1 for Null.
  void pago(int id, int idPedido, const QVariant& referencia, const char* monto, bool activo = true,
            int confirmado = 0) {
    sql(QStringLiteral("INSERT INTO vwebCarritoPedidosPago (idPago, idPedido, Referencia, Monto, FechaCreacion, "
                       "Activo, Confirmado) VALUES (?, ?, ?, ?, ?, ?, ?)"),
        {id, idPedido, referencia, monto, QStringLiteral("2026-03-05 10:20:00"), activo ? 1 : 0,
         confirmado < 0 ? QVariant() : QVariant(confirmado)});
  }

  // Runs `trabajo` on a connection of the station's daily login of its own
  // (another station, from a thread or a child process).
  void enOtraConexion(const std::function<void(clsDB&)>& trabajo) {
    QSqlDatabase q;
    QString nombre, error;
    if (!estacion_.Conectar(q, nombre, error)) {
      ADD_FAILURE() << error.toStdString();
      return;
    }
    {
      clsDB db;
      db.Conexion(q);
      trabajo(db);
      db.Conexion(QSqlDatabase());
    }
    q.close();
    q = QSqlDatabase();
    QSqlDatabase::removeDatabase(nombre);
  }
};
