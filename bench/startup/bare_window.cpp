// The baseline: a bare GLFW program that opens a 960x640 window, presents one frame and exits.
#include <GLFW/glfw3.h>

int main()
{
    if (!glfwInit())
        return 2;
    glfwWindowHint(GLFW_RESIZABLE, GLFW_FALSE);
    GLFWwindow* window = glfwCreateWindow(960, 640, "Bare", nullptr, nullptr);
    if (!window)
        return 2;
    glfwMakeContextCurrent(window);
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    glfwSwapBuffers(window);
    glfwPollEvents();
    glfwDestroyWindow(window);
    glfwTerminate();
    return 0;
}
